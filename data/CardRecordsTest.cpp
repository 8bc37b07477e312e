/*
 * Checks how the card, deck, collection and level-up records read their JSON, find their entries
 * and copy themselves. The records look up their master records in the shared MasterData tables
 * while they parse, so the fixture fills those tables before each test and empties them
 * afterwards. Several tests use serial numbers beyond 32 bits, and the copy tests change the copy
 * and then look at the source.
 */
#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "data/RecordTestSupport.h"
#include "data/autoIdolCardDeckList.h"
#include "data/cardLevelUpInfoList.h"
#include "data/userCollectionList.h"
#include "data/userIdolCardDeckList.h"
#include "data/userIdolCardList.h"

namespace morvane {
namespace {

using testing::Json;

class CardRecordsTest : public ::testing::Test {
protected:
    // The tables must be filled before a test parses a record. Card 1001 and member 7 are the
    // entries the link checks rely on.
    void SetUp() override {
        MasterData& master = MasterData::Instance();
        master.mstIdolCardList->ParseJSON(
            Json(R"([{"cardId":1001,"memberId":7,"cardName":"sora","rarityType":3},{"cardId":1002}])").get());
        master.mstIdolMemberList->ParseJSON(Json(R"([{"memberId":7,"memberName":"umi"}])").get());
    }
    // MasterData is one instance for the whole process, so rows left here would show up in later
    // tests.
    void TearDown() override {
        MasterData::Instance().mstIdolCardList->ParseJSON(Json("[]").get());
        MasterData::Instance().mstIdolMemberList->ParseJSON(Json("[]").get());
    }
};

// The JSON carries hundredths of a percent: 1525 becomes 15.25 in suicidePctg, while
// suicidePctgNum keeps the raw 1525. In the same way 50 becomes 0.5 in gpSuicidePctg.
TEST_F(CardRecordsTest, CardReadsBonusesInPercentAndHundredths) {
    struct Case {
        const char* json;
        float pctg;
        int pctgNum;
        float gpPctg;
    };
    const Case cases[] = {
        {R"({"suicidePctg":1525,"gpSuicidePctg":50})", 15.25f, 1525, 0.5f},
        {R"({})", 0, 0, 0},
        {R"({"suicidePctg":"1525","gpSuicidePctg":null})", 0, 0, 0},  // wrong kinds read as 0
    };
    for (const Case& c : cases) {
        userIdolCard card;
        EXPECT_TRUE(card.ParseJSON(*Json(c.json))) << c.json;
        EXPECT_FLOAT_EQ(card.suicidePctg, c.pctg) << c.json;
        EXPECT_EQ(card.suicidePctgNum, c.pctgNum) << c.json;
        EXPECT_FLOAT_EQ(card.gpSuicidePctg, c.gpPctg) << c.json;
    }
}

TEST_F(CardRecordsTest, CardReadsEveryKeyAndKeepsItsMasterRecordThroughARefill) {
    userIdolCard card;
    // This serial number is 2^53 + 1, the first whole number a double can't hold; a reader that
    // went through double would return 9007199254740992.
    ASSERT_TRUE(card.ParseJSON(*Json(R"({"cardSerialNo":9007199254740993,"cardId":1001,"memberId":7,
        "level":12,"exp":340,"isNew":true,"boostStatus":2})")));
    EXPECT_EQ(card.cardSerialNo, 9007199254740993);
    EXPECT_EQ(card.cardId, 1001);
    EXPECT_EQ(card.memberId, 7);
    EXPECT_EQ(card.level, 12);
    EXPECT_EQ(card.exp, 340);
    EXPECT_TRUE(card.isNew);
    EXPECT_EQ(card.boostStatus, 2);
    ASSERT_TRUE(card.mstIdolCard);
    // A later master-data reply refills the table; the card's master record must stay readable.
    MasterData::Instance().mstIdolCardList->ParseJSON(Json(R"([{"cardId":1001,"cardName":"new"}])").get());
    EXPECT_EQ(card.mstIdolCard->cardName, "sora");
    EXPECT_EQ(card.mstIdolCard->rarityType, 3);

    userIdolCard copy;
    copy.Copy(card);
    EXPECT_EQ(copy.cardSerialNo, card.cardSerialNo);
    EXPECT_EQ(copy.mstIdolCard, card.mstIdolCard);  // the same master record

    // Card id 5 is not in the table, so the link stays empty and users of a card must check it
    // before reading through it.
    userIdolCard unknown;
    unknown.ParseJSON(*Json(R"({"cardId":5})"));
    EXPECT_FALSE(unknown.mstIdolCard);
}

TEST_F(CardRecordsTest, CardListFinds) {
    userIdolCardList cards;
    // The list is wrapped in an object under its own name here, while the deck tests pass a bare
    // array; both forms must parse.
    ASSERT_TRUE(
        cards.ParseJSON(Json(R"({"userIdolCardList":[{"cardSerialNo":5000000000,"cardId":1001,"memberId":7},
        {"cardSerialNo":2,"cardId":1002,"memberId":8},{"cardSerialNo":3,"cardId":1001,"memberId":7}]})")
                            .get()));
    EXPECT_EQ(cards.FindByCardId(1001)->cardSerialNo, 5000000000);  // the first of two
    EXPECT_EQ(cards.FindBySerialNo(5000000000)->cardId, 1001);
    // 5000000000 modulo 2^32 is 705032704, the number a lookup cut to 32 bits would confuse with
    // the real serial.
    EXPECT_FALSE(cards.FindBySerialNo(5000000000 % (int64_t{1} << 32)));  // no 32-bit cut
    // Unlike the finds that stop at the first match, this one returns every card of the member in
    // list order: serial 5000000000, then 3. No match gives an empty result.
    const auto seven = cards.FindByMemberId(7);
    ASSERT_EQ(seven.size(), 2u);
    EXPECT_EQ(seven[1]->cardSerialNo, 3);
    EXPECT_TRUE(cards.FindByMemberId(99).empty());
}

// The three decks cover a list with a gap, a missing list and a null list.
TEST_F(CardRecordsTest, DeckHoldsEmptySlotsAndCopiesIndependently) {
    userIdolCardDeckList decks;
    ASSERT_TRUE(decks.ParseJSON(Json(R"([
        {"cardDeckId":1,"deckType":1,"oshiCardSerialNo":6000000001,"memberId":7,
         "userIdolCardList":[{"cardSerialNo":11,"cardId":1001},null,{"cardSerialNo":13,"cardId":1002}]},
        {"cardDeckId":2,"deckType":2},
        {"cardDeckId":3,"deckType":2,"userIdolCardList":null}])")
                                    .get()));
    const userIdolCardDeck& deck = *decks.FindById(1);
    ASSERT_TRUE(deck.userIdolCardList);
    ASSERT_EQ(deck.userIdolCardList->size(), 3u);
    // The gap keeps its place, so card 1002 stays at index 2 instead of moving up to 1.
    EXPECT_EQ((*deck.userIdolCardList)[1].cardSerialNo, 0);  // the null slot is an empty card
    EXPECT_EQ((*deck.userIdolCardList)[2].cardId, 1002);
    EXPECT_EQ(deck.oshiCardSerialNo, 6000000001);
    EXPECT_FALSE(decks.FindById(2)->userIdolCardList);  // no key: no list
    ASSERT_TRUE(decks.FindById(3)->userIdolCardList);   // null: an empty list
    EXPECT_TRUE(decks.FindById(3)->userIdolCardList->empty());
    // Decks 2 and 3 both have type 2, and the first in the list wins.
    EXPECT_EQ(decks.FindByDeckType(2)->cardDeckId, 2);
    EXPECT_FALSE(decks.FindByDeckType(3));

    userIdolCardDeck copy;
    // The copy gets its own cards: below, one is edited, one replaced and one removed, and the
    // source must still hold three cards with serial 13 in the last slot.
    copy.Copy(deck);
    EXPECT_EQ(copy.cardDeckId, 1);
    EXPECT_EQ(copy.oshiCardSerialNo, 6000000001);
    ASSERT_EQ(copy.userIdolCardList->size(), 3u);
    (*copy.userIdolCardList)[0].level = 99;
    (*copy.userIdolCardList)[2] = userIdolCard();
    copy.userIdolCardList->pop_back();
    EXPECT_EQ((*deck.userIdolCardList)[0].level, 0);
    EXPECT_EQ((*deck.userIdolCardList)[2].cardSerialNo, 13);
    EXPECT_EQ(deck.userIdolCardList->size(), 3u);

    userIdolCardDeck fromListless;
    fromListless.Copy(*decks.FindById(2));
    ASSERT_TRUE(fromListless.userIdolCardList);  // a copy always has a list of its own
    EXPECT_TRUE(fromListless.userIdolCardList->empty());
}

// Names are matched with their case, so "Attack" does not find "attack". Serial numbers missing
// from a proposal read as 0, which is what "balance" shows.
TEST_F(CardRecordsTest, AutoDeckProposalsFoundByName) {
    autoIdolCardDeckList proposals;
    ASSERT_TRUE(
        proposals.ParseJSON(Json(R"([{"autoSelectDeckName":"attack","cardDeckId":1,"cardSerialNo":7000000000,
        "cardSerialNoN":1,"cardSerialNoR":2,"cardSerialNoSR":3,"cardSerialNoUR":4,"cardSerialNoSEC":8000000000},
        {"autoSelectDeckName":"balance"}])")
                                .get()));
    const autoIdolCardDeck* attack = proposals.FindByDeckName("attack");
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->cardSerialNo, 7000000000);
    EXPECT_EQ(attack->cardSerialNoR, 2);
    EXPECT_EQ(attack->cardSerialNoSEC, 8000000000);
    EXPECT_EQ(proposals.FindByDeckName("balance")->cardSerialNoN, 0);
    EXPECT_FALSE(proposals.FindByDeckName("Attack"));
}

// Member 7 is in the master table and gets its record; member 8 is not, so its mstIdol stays
// empty.
TEST_F(CardRecordsTest, CollectionSummary) {
    userCollectionList collection;
    ASSERT_TRUE(collection.ParseJSON(Json(R"([
        {"memberId":7,"mstCardCnt":40,"isNew":true,
         "userCardCntList":[{"rarityType":1,"userCardCnt":5},{"rarityType":4,"cardCnt":9}]},
        {"memberId":8}])")
                                         .get()));
    const userCollection& seven = *collection.FindById(7);
    EXPECT_EQ(seven.mstCardCnt, 40);
    EXPECT_TRUE(seven.isNew);
    ASSERT_TRUE(seven.mstIdol);
    EXPECT_EQ(seven.mstIdol->memberName, "umi");
    ASSERT_TRUE(seven.userCardCntList);
    ASSERT_EQ(seven.userCardCntList->size(), 2u);
    EXPECT_EQ((*seven.userCardCntList)[0].cardCnt, 5);  // key "userCardCnt"
    EXPECT_EQ((*seven.userCardCntList)[1].cardCnt, 0);  // "cardCnt" is not the key
    EXPECT_FALSE(collection.FindById(8)->userCardCntList);
    EXPECT_FALSE(collection.FindById(8)->mstIdol);

    // A copy has its own count list but shares the master record, so setting its first count to 1
    // must leave the source at 5.
    userCollection copy;
    copy.Copy(seven);
    (*copy.userCardCntList)[0].cardCnt = 1;
    EXPECT_EQ((*seven.userCardCntList)[0].cardCnt, 5);
    EXPECT_EQ(copy.mstIdol, seven.mstIdol);
}

// The three results cover a card that did not evolve and two that evolved into the same card,
// 2001.
TEST_F(CardRecordsTest, LevelUpResultsAndTheirFinds) {
    cardLevelUpInfoList results;
    ASSERT_TRUE(results.ParseJSON(Json(R"([
        {"cardId":1,"isNew":true,"cardLevelUpList":[{"level":2,"exp":5,"maxExp":100,"suicidePctg":125,"boostStatus":1},{}],
         "evolveCardInfo":null},
        {"cardId":2,"evolveCardInfo":{"cardId":2001,"level":1,"maxExp":50,"suicidePctg":2050,"isNew":true}},
        {"cardId":3,"evolveCardInfo":{"cardId":2001}}])")
                                      .get()));
    const cardLevelUpInfo& first = *results.FindById(1);
    EXPECT_TRUE(first.isNew);
    EXPECT_FALSE(first.evolveCardInfo);  // null: did not evolve
    ASSERT_TRUE(first.cardLevelUpList);
    ASSERT_EQ(first.cardLevelUpList->size(), 2u);
    EXPECT_FLOAT_EQ((*first.cardLevelUpList)[0].suicidePctg, 1.25f);
    EXPECT_EQ((*first.cardLevelUpList)[0].maxExp, 100);
    // An empty object still takes a place in the list, as an entry of zeros.
    EXPECT_EQ((*first.cardLevelUpList)[1].level, 0);
    EXPECT_FALSE(results.FindById(2)->cardLevelUpList);

    // The search compares the id inside evolveCardInfo. Result 1 has no such record and must be
    // passed over before result 2 matches.
    const cardLevelUpInfo* evolved = results.FindByEvolveId(2001);
    ASSERT_TRUE(evolved);
    EXPECT_EQ(evolved->cardId, 2);  // the first that evolved into it
    EXPECT_FLOAT_EQ(evolved->evolveCardInfo->suicidePctg, 20.5f);
    EXPECT_TRUE(evolved->evolveCardInfo->isNew);
    EXPECT_FALSE(results.FindByEvolveId(1));  // a result's own card id is not an evolution
}

}  // namespace
}  // namespace morvane
