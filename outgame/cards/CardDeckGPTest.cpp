/*
 * Checks the panel against a world of three normal decks, of which only the first holds cards. The
 * tests set userData.gpCardDeckId, call SetData and then read the panel's texts, its slots and the
 * id that was written back. IsChanged gets the id of the deck the panel was opened with.
 */
#include "outgame/cards/CardDeckGP.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/CardsTestFixture.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

class CardDeckGPTest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        world.Member(1, "ミサキ");
        world.Card(101, 1, 1, 0);
        world.Card(103, 1, 3, 0);
        // Grand-prix bonuses of half the card bonus: 1.25 % and 2.00 %.
        world.Deck(1, 1, 5001, 1, {world.Owned(5001, 101, 250), world.Owned(5002, 103, 400)});
        world.Deck(2, 1, 0, 0, {});
        world.Deck(3, 1, 0, 0, {});
        world.User().oshiCard = std::make_shared<userIdolCard>(world.Owned(5001, 101, 250));
        panel = platform::Instantiate<CardDeckGP>(CardDeckGP::Layout(true), canvas);
        panel->Initialize("夏のミサキ");
    }
    testing::CardsWorld world;
    CardDeckGP* panel = nullptr;
};

TEST_F(CardDeckGPTest, ShowsTheChosenDecksCardsAndTheirGrandPrixSum) {
    EXPECT_EQ(panel->txtComment->GetText(), "▲▲ GP特攻カードは「夏のミサキ」▲▲");
    EXPECT_FALSE(panel->ActiveSelf());
    // 0 stands for no choice yet; SetData must turn it into deck 1 and store it.
    world.User().gpCardDeckId = 0;
    panel->SetData(true);
    EXPECT_EQ(world.User().gpCardDeckId, 1);
    ASSERT_EQ(panel->deckCards.size(), 2u);
    EXPECT_EQ(panel->deckCards[1]->txtGP->GetText(), "2.0％");
    EXPECT_EQ(panel->txtTotalGP->GetText(), "3.3");  // 1.25 + 2.00
    EXPECT_EQ(panel->txtOshiMemberName->GetText(), "ミサキ");
    EXPECT_EQ(panel->IsChanged(1), (std::pair<bool, int>{false, 0}));  // the deck of the opening
}

TEST_F(CardDeckGPTest, AnEmptyDeckIsNoChange) {
    world.User().gpCardDeckId = 3;
    panel->SetData(true);
    // Deck 3 is the last of three, so next wraps to 3 % 3 + 1 = 1.
    TapButton(*panel, "Rows/Next");
    EXPECT_EQ(world.User().gpCardDeckId, 1);
    EXPECT_EQ(panel->IsChanged(3), (std::pair<bool, int>{true, 1}));
    TapButton(*panel, "Rows/Next");
    EXPECT_EQ(world.User().gpCardDeckId, 2);
    EXPECT_TRUE(panel->deckCards.empty());
    EXPECT_EQ(panel->txtTotalGP->GetText(), "0.0");
    // Deck 2 differs from deck 3 but holds no card, so there is nothing to report.
    EXPECT_EQ(panel->IsChanged(3), (std::pair<bool, int>{false, 0}));
}

}  // namespace
}  // namespace morvane
