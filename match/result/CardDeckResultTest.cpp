/*
 * Checks the result panel against a small deck: card 11 gains two levels, 12 gains nothing and 23
 * has evolved from 13. The fixture fills the shared game and master data, then builds the panel on
 * the test canvas. Both tests feed it entries, start the run and count the finish calls; the first
 * also steps frames to follow the gauges to their end.
 */
#include "match/result/CardDeckResult.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

cardLevelUpInfo::CardLevelUp Level(int level, int exp, int maxExp, float pctg) {
    cardLevelUpInfo::CardLevelUp step;
    step.level = level;
    step.exp = exp;
    step.maxExp = maxExp;
    step.suicidePctg = pctg;
    return step;
}

// The deck in use holds cards 11 (serial 1, favourite), 12 (serial 2) and the evolved 23 (serial 3).
class CardDeckResultTest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        GameData::Instance().Clear();
        // 13 is not in the deck but needs a record, because its cell shows the card from before
        // the evolution.
        for (int id : {11, 12, 13, 23}) {
            MstIdolCard card;
            card.cardId = id;
            card.maxLevel = 50;
            MasterData::Instance().mstIdolCardList->push_back(card);
        }
        userIdolCardDeck deck;
        deck.cardDeckId = 2;
        deck.deckType = 1;
        deck.oshiCardSerialNo = 1;
        deck.userIdolCardList.emplace();
        // Serial 0 marks an empty position, which SetData skips.
        for (auto [serial, cardId] : {std::pair{1, 11}, {2, 12}, {3, 23}, {0, 0}, {0, 0}}) {
            userIdolCard card;
            card.cardSerialNo = serial;
            card.cardId = cardId;
            deck.userIdolCardList->push_back(card);
        }
        // Must equal the deck's id, or SetData finds no deck and builds no cells.
        GameData::Instance()._userData->cardDeckId = 2;
        GameData::Instance()._userInfo->userIdolCardDeckList = std::make_shared<userIdolCardDeckList>();
        GameData::Instance()._userInfo->userIdolCardDeckList->push_back(deck);
        panel = CardDeckResult::Build(*canvas, Kit::Centered(0, 0, 1000, 400));
    }
    // The master data outlives the test, so its cards are removed here.
    void TearDown() override { MasterData::Instance().mstIdolCardList->clear(); }
    std::vector<std::string> EffectNames() const override { return {"SFX_17"}; }

    cardLevelUpInfoList Gains() {
        cardLevelUpInfoList list;
        cardLevelUpInfo two;  // card 11 gains two levels
        two.cardId = 11;
        // The first step is the start, 40 of 100; the second fills level 3, and the other two are
        // the levels gained.
        two.cardLevelUpList = {{Level(3, 40, 100, 2.0f), Level(3, 100, 100, 2.0f), Level(4, 100, 110, 2.5f),
                                Level(5, 30, 120, 3.0f)}};
        cardLevelUpInfo evolved;  // card 13 evolved into 23, which the deck already holds
        evolved.cardId = 13;
        evolved.cardLevelUpList = {{Level(49, 10, 50, 9.0f), Level(49, 50, 50, 9.0f)}};
        evolved.evolveCardInfo.emplace();
        evolved.evolveCardInfo->cardId = 23;
        evolved.evolveCardInfo->level = 1;
        evolved.evolveCardInfo->maxExp = 80;
        evolved.evolveCardInfo->suicidePctg = 12.0f;
        list.push_back(two);
        list.push_back(evolved);
        return list;
    }

    CardDeckResult* panel = nullptr;
};

TEST_F(CardDeckResultTest, CellsForTheCardsWithGainsFinishOnce) {
    panel->SetData(Gains());
    ASSERT_EQ(panel->deckCards.size(), 2u);  // card 12 has no gains
    CardDeckItemResult& first = *panel->deckCards[0];
    CardDeckItemResult& evolving = *panel->deckCards[1];
    EXPECT_TRUE(first.goOshiFrame->ActiveSelf());
    EXPECT_EQ(evolving.mstCard->cardId, 13);  // the card before its evolution
    EXPECT_FLOAT_EQ(first.imgExp->FillAmount(), 0.4f);
    harness.Step(10);
    EXPECT_EQ(first.phase, CardDeckItemResult::HALT);  // idles until started

    int finished = 0;
    panel->ExpUp([&] { ++finished; });
    std::vector<std::string> sounds;
    // Card 11 needs three segments of eight frames and 0.8 seconds of waits, card 13 one segment
    // and 0.2, so the finish hangs on card 11. The limit of 240 ends the loop if the callback
    // never comes.
    for (int frame = 0; frame < 240 && finished == 0; ++frame) {
        harness.Step();
        for (const std::string& name : Sounds()) sounds.push_back(name);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"SFX_17", "SFX_17"}));  // two levels gained
    EXPECT_EQ(first.txtLevel->GetText(), "5");
    EXPECT_EQ(first.txtPctg->GetText(), "3.0％");
    // More frames must not bring a second finish.
    harness.Step(60);
    EXPECT_EQ(finished, 1);

    // The cell is found by 13, the id in the entry, and then turns into 23.
    panel->Evolution(Gains()[1]);
    EXPECT_EQ(evolving.mstCard->cardId, 23);
    EXPECT_EQ(evolving.txtLevel->GetText(), "1");
    EXPECT_FLOAT_EQ(evolving.imgExp->FillAmount(), 0.0f);
}

TEST_F(CardDeckResultTest, WithoutGainsTheFinishComesAtOnce) {
    cardLevelUpInfoList other;
    // No deck card is or came from 99, so no cell is built and ExpUp calls back before it returns,
    // without a frame.
    other.emplace_back().cardId = 99;
    panel->SetData(other);
    EXPECT_TRUE(panel->deckCards.empty());
    int finished = 0;
    panel->ExpUp([&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace morvane
