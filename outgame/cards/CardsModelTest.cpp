// The rules under the card screens: where a card goes in a deck, which decks differ, the duplicate
// clean-up, the four sort orders, the narrowing filters and the texts of a card cell.
#include <gtest/gtest.h>

#include "core/TestSettings.h"
#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardItem.h"
#include "outgame/cards/CardListAll.h"
#include "outgame/cards/CardTexts.h"
#include "outgame/cards/CardsTestWorld.h"
#include "outgame/cards/CollectionItem.h"
#include "outgame/cards/CollectionNarrowDownSort.h"
#include "outgame/cards/CollectionNarrowing.h"

namespace morvane {
namespace {

using testing::Card;
using testing::CardIdOf;
using testing::Deck;
using testing::Serials;

// The master data is a process-wide singleton, so it is filled afresh for each test and cleared
// afterwards; otherwise one test's cards would still be there for the next.
class CardsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ProcessDataFolder();
        testing::FillCardsMaster();
    }
    void TearDown() override { testing::ClearCardsMaster(); }
};

// Runs a table of decks through CardDecks::Place and checks the slots, the favourite's serial and
// the deck's member together. The member is expected to be 2, that of the placed card, only in the
// rows where this card becomes the favourite; where the favourite stays, it is 0.
TEST_F(CardsModelTest, PlacingACardFillsItsSlotAndMayMakeItTheFavourite) {
    const userIdolCard srPlus = Card(50, CardIdOf(2, 6));  // SR+ of member 2: tier 2
    struct Case {
        const char* what;
        userIdolCardDeck deck;
        userIdolCard card;
        int changeIndex;
        std::vector<int64_t> slots;
        int64_t oshi;
        int member;
    };
    // A changeIndex of -1 means that no slot was picked. In an extra deck (second Deck argument 2)
    // the rows fix this precedence: the slot already holding the card, then the picked slot, then
    // the first empty one, then slot 0. So serial 50 stays in slot 2 although 4 was picked, and
    // goes to the picked slot 3 although slot 1 is empty. A normal deck goes by tier alone: SR+
    // lands in slot 2 whether that is empty or taken.
    const Case cases[] = {
        {"normal deck: the tier's slot",
         Deck(1, 1, {Card(1, CardIdOf(1, 1))}, 1),
         srPlus,
         -1,
         {1, 0, 50, 0, 0},
         1,
         0},
        {"normal deck: over the favourite, which it becomes",
         Deck(1, 1, {Card(1, CardIdOf(1, 1)), {}, Card(7, CardIdOf(1, 5))}, 7),
         srPlus,
         -1,
         {1, 0, 50, 0, 0},
         50,
         2},
        {"a deck without favourite: the first card becomes it",
         Deck(1, 1, {}, 0),
         srPlus,
         -1,
         {0, 0, 50, 0, 0},
         50,
         2},
        {"extra deck: the changed slot even with an earlier empty one",
         Deck(101, 2, {Card(1, CardIdOf(1, 1)), {}, Card(2, CardIdOf(1, 3)), Card(3, CardIdOf(1, 5))}, 1),
         srPlus,
         3,
         {1, 0, 2, 50, 0},
         1,
         0},
        {"extra deck: the first empty slot",
         Deck(101, 2, {Card(1, CardIdOf(1, 1)), {}, Card(2, CardIdOf(1, 3))}, 1),
         srPlus,
         -1,
         {1, 50, 2, 0, 0},
         1,
         0},
        {"extra deck: full, slot 0",
         Deck(101, 2,
              {Card(1, CardIdOf(1, 1)), Card(2, CardIdOf(1, 2)), Card(3, CardIdOf(1, 3)),
               Card(4, CardIdOf(1, 4)), Card(5, CardIdOf(1, 5))},
              2),
         srPlus,
         -1,
         {50, 2, 3, 4, 5},
         2,
         0},
        {"extra deck: a card it holds stays in its slot",
         Deck(101, 2, {Card(1, CardIdOf(1, 1)), {}, Card(50, CardIdOf(2, 6))}, 1),
         srPlus,
         4,
         {1, 0, 50, 0, 0},
         1,
         0},
    };
    // Taken by value because Place writes into the deck while the table is const.
    for (Case c : cases) {
        ASSERT_TRUE(CardDecks::Place(c.deck, c.card, c.changeIndex)) << c.what;
        EXPECT_EQ(Serials(c.deck), c.slots) << c.what;
        EXPECT_EQ(c.deck.oshiCardSerialNo, c.oshi) << c.what;
        EXPECT_EQ(c.deck.memberId, c.member) << c.what;
    }
    // A card whose rarity is unknown has no slot in a normal deck.
    userIdolCardDeck deck = Deck(1, 1, {}, 0);
    EXPECT_FALSE(CardDecks::Place(deck, Card(9, 999999), -1));
    // A refused placement must leave the slots as they were, not half changed.
    EXPECT_EQ(Serials(deck), (std::vector<int64_t>{0, 0, 0, 0, 0}));
}

// The first copy of a card keeps its slot and later copies are emptied without moving the rest up:
// a, b, a, b, a becomes 1, 2, 0, 0, 0. The normal deck keeps its two copies of card 1.
TEST_F(CardsModelTest, DuplicatesAreRemovedFromExtraDecksOnly) {
    userIdolCardDeckList decks;
    const userIdolCard a = Card(1, CardIdOf(1, 1)), b = Card(2, CardIdOf(1, 3));
    decks.push_back(Deck(1, 1, {a, a}, 1));
    decks.push_back(Deck(101, 2, {a, b, a, b, a}, 1));
    EXPECT_TRUE(CardDecks::DeleteDuplicate(decks));
    EXPECT_EQ(Serials(decks[0]), (std::vector<int64_t>{1, 1, 0, 0, 0}));
    EXPECT_EQ(Serials(decks[1]), (std::vector<int64_t>{1, 2, 0, 0, 0}));
    // The result tells whether anything was removed. A second pass finds nothing more in the extra
    // deck, and the pair left in the normal deck does not count.
    EXPECT_FALSE(CardDecks::DeleteDuplicate(decks));
}

TEST_F(CardsModelTest, ADeckDiffersByItsFavouriteOrAnySlot) {
    userIdolCardDeckList server;
    server.push_back(Deck(1, 1, {Card(1, CardIdOf(1, 1))}, 1));
    server.push_back(Deck(2, 1, {Card(1, CardIdOf(1, 1))}, 1));
    server.push_back(Deck(3, 1, {}, 0));
    GameData::LocalChangedCardDeck copy = CardDecks::BackUp(1, &server);
    // A fresh backup equals its source, so any deck reported later comes from the two edits below.
    EXPECT_TRUE(CardDecks::Changed(server, *copy.decks).empty());
    (*copy.decks)[1].oshiCardSerialNo = 0;
    (*(*copy.decks)[2].userIdolCardList)[4] = Card(4, CardIdOf(1, 9));
    // Deck 2 now differs by its favourite alone and deck 3 by its last slot alone, which shows
    // that either is enough. Deck 1 is unchanged and must be missing from the result, which
    // follows the order of the list.
    const auto changed = CardDecks::Changed(server, *copy.decks);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0]->cardDeckId, 2);
    EXPECT_EQ(changed[1]->cardDeckId, 3);
    // The copy is its own: the server's decks are untouched.
    EXPECT_EQ(server[1].oshiCardSerialNo, 1);
    EXPECT_EQ((*server[2].userIdolCardList)[4].cardSerialNo, 0);
}

TEST_F(CardsModelTest, TheFourOrdersAreDescendingWithTheCardIdBreakingTies) {
    // The data holds ties on purpose: serials 2 and 4 share level 9, and rarities 1 and 2 of
    // serials 1 and 2 share season 1. Those pairs are settled by the higher card id.
    std::vector<userIdolCard> cards = {Card(1, CardIdOf(1, 1), 5, 12.3f), Card(2, CardIdOf(2, 2), 9, 12.34f),
                                       Card(3, CardIdOf(1, 9), 1, 3.0f), Card(4, CardIdOf(3, 5), 9, 0.0f)};
    struct Case {
        const char* label;
        std::vector<int64_t> order;
    };
    const Case cases[] = {
        {"Season", {3, 4, 2, 1}},  // seasons 5, 3, 1, 1: the two of season 1 by card id
        {"特攻値", {2, 1, 3, 4}},  // 1234 before 1230
        {"レアリティ", {3, 4, 2, 1}}, {"Lv", {4, 2, 1, 3}},  // level 9 twice: card 305 before 202
        {"", {3, 4, 2, 1}},                                  // an empty label is the season order
    };
    for (const Case& c : cases) {
        CollectionNarrowDownSort sort;
        sort.SetSortType(c.label);
        std::vector<userIdolCard> sorted = cards;
        EXPECT_EQ(Serials(sort.Sort(sorted)), c.order) << c.label;
    }
    CollectionNarrowDownSort none;
    // Unlike the empty label, an unknown one does not fall back to the season order: the type is
    // -1 and Sort returns the cards in the order they came.
    none.SetSortType("名前");
    EXPECT_EQ(none.sortType, -1);
    std::vector<userIdolCard> unchanged = cards;
    EXPECT_EQ(Serials(none.Sort(unchanged)), (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(CardsModelTest, NarrowingAppliesTiersThenMembersThenTheBonusPeriod) {
    // A fifth argument above 0 marks the cards that the settable filter keeps, and here both 1 and
    // 2 count: serials 2, 4 and 7.
    const std::vector<userIdolCard> cards = {
        Card(1, CardIdOf(1, 5)),           Card(2, CardIdOf(1, 6), 1, 1, 1), Card(3, CardIdOf(2, 9)),
        Card(4, CardIdOf(2, 10), 1, 1, 2), Card(5, CardIdOf(1, 1)),          Card(6, CardIdOf(1, 2)),
        Card(7, CardIdOf(3, 3), 1, 1, 1),  Card(8, CardIdOf(1, 5)),  // a second copy of card 150
    };
    const MstIdolCardList* master = MasterData::Instance().mstIdolCardList.get();
    struct Case {
        const char* what;
        CollectionNarrowing::Choices choices;
        const char* label;
        std::vector<int64_t> result;
    };
    // Choices holds rarities, members and the settable flag; an empty list does not restrict
    // anything. A tier is chosen by the lower of its two rarities, so 5 also admits 6 and 9 also
    // admits 10. With tiers chosen, serial 8 drops out as a second copy of serial 1's card, while
    // the unfiltered row keeps both. Choosing members as 3, 2 does not affect the order: the
    // label's sort decides, giving 4, 3, 7.
    const Case cases[] = {
        {"nothing chosen: the whole list in the order", {}, "Season", {4, 3, 2, 1, 8, 7, 6, 5}},
        {"SR and SEC tiers: one card per id", {{5, 9}, {}, false}, "Season", {4, 3, 2, 1}},
        {"N tier of member 1", {{1}, {1}, false}, "レアリティ", {6, 5}},
        {"members 3 and 2", {{}, {3, 2}, false}, "", {4, 3, 7}},
        {"settable only", {{}, {}, true}, "Season", {4, 2, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Serials(CollectionNarrowing::Narrow(cards, c.choices, master, c.label)), c.result)
            << c.what;
    }
}

TEST_F(CardsModelTest, ACellShowsLevelOrMaxOverTheBonusAndTheSeasonPlateRepeats) {
    const MstIdolCard& record = *MasterData::Instance().mstIdolCardList->FindByCardId(CardIdOf(1, 5));
    EXPECT_EQ(CardItem::OwnedText(record, Card(1, record.cardId, 12, 12.34f)),
              "<color=#FFFFFFFF>12</color>\n<color=#FFFFFFFF>12.34％</color>");
    // Level 30 is the maximum for this record, so the word replaces the number and the colour
    // changes; a bonus of 0 gives the dash.
    EXPECT_EQ(CardItem::OwnedText(record, Card(1, record.cardId, 30, 0)),
              "<color=#FFF000FF>MAX</color>\n<color=#FFFFFFFF>ー</color>");
    // Four plates repeat, so the plate is (season - 1) % 4 + 1: season 5 is back at plate 1 and
    // season 8 gets plate 4.
    const int seasons[][2] = {{1, 1}, {2, 2}, {4, 4}, {5, 1}, {8, 4}, {9, 1}};
    for (const auto& [season, plate] : seasons) EXPECT_EQ(CardItem::Season(season), plate) << season;
    // The %g format drops trailing zeros, so 5.0 prints as 5, and -1 fails the greater-than-zero
    // test.
    EXPECT_EQ(CardTexts::Percent(5), "5％");
    EXPECT_EQ(CardTexts::Percent(-1), "ー");
}

TEST_F(CardsModelTest, TierCountersAndNewMarkTargets) {
    userCollection entry;
    entry.userCardCntList.emplace();
    for (const auto& [rarity, count] :
         std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {7, 1}, {11, 4}, {0, 1}}) {
        userCollection::userCardCnt cnt;
        cnt.rarityType = rarity;
        cnt.cardCnt = count;
        entry.userCardCntList->push_back(cnt);
    }
    // Two rarities share a counter: 2 of rarity 1 and 3 of rarity 2 make 5 in the first, and
    // rarity 7 goes to the fourth. Rarities 0 and 11 lie outside 1 to 10 and are counted nowhere.
    EXPECT_EQ(CollectionItem::CardStock(entry), (std::array<int, 5>{5, 0, 0, 1, 0}));

    std::string types, ids;
    // The repeated 3 is sent once, and the two strings stay parallel, with one type for each id.
    CardListAll::NewFlagTargets({3, 5, 3}, types, ids);
    EXPECT_EQ(types, "1|1");
    EXPECT_EQ(ids, "3|5");
    // Reuses the filled strings to show that old content is replaced, not appended to.
    CardListAll::NewFlagTargets({}, types, ids);
    EXPECT_EQ(types, "");
}

}  // namespace
}  // namespace morvane
