/*
 * Plays the card get popup frame by frame and checks it from outside: level-ups are counted by
 * their sound, the end is recognised by the close button. The fixture opens the layout that fits
 * the number of entries and counts the answers to the caller in finished. Covered are the level
 * run and single answer, the skip, and the order of evolutions.
 */
#include "outgame/cards/CardGet.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardsTestFixture.h"
#include "platform/ui/Text.h"
#include "ui/popup/CardEvolution.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

using testing::Gained;

class CardGetTest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        world.Card(11, 1, 1, 0);
        world.Card(12, 1, 2, 0);
        world.Card(21, 1, 3, 0);
        world.Card(22, 1, 4, 0);
    }
    std::vector<std::string> EffectNames() const override { return {"SFX_17"}; }
    CardGet* Open(std::vector<cardLevelUpInfo> entries) {
        cardLevelUpInfoList list;
        for (const cardLevelUpInfo& entry : entries) list.push_back(entry);
        auto* popup = popups->AddChild<CardGet>(CardGet::Layout(list.size() > 1), false);
        popup->Show(list, [this] { ++finished; });
        // Drops the sounds made while opening, so PlayOut starts its count from nothing.
        Sounds();
        return popup;
    }
    // Steps until every row is still and the close button shows (at most 30 s), counting level-ups.
    int PlayOut(CardGet& popup) {
        int levelUps = 0;
        for (int frame = 0; frame < 1800 && !popup.btn_close->ActiveSelf(); ++frame) {
            harness.Step();
            for (const std::string& name : Sounds()) levelUps += name == "SFX_17";
        }
        return levelUps;
    }
    testing::CardsWorld world;
    int finished = 0;
};

TEST_F(CardGetTest, EachLevelGainedRingsAndTheCloseButtonComesLast) {
    // Row 0 has three records: the first segment stays on level 98 and record 2 brings 99, which
    // gives the one sound expected below. The single record of row 1 gives none.
    CardGet* popup = Open({Gained(11, {98, 98, 99}, true), Gained(12, {5}), Gained(21, {})});
    ASSERT_EQ(popup->cards.size(), 3u);
    EXPECT_TRUE(popup->cards[0]->goNew->ActiveSelf());
    EXPECT_EQ(popup->cards[0]->lv_num->GetText(), "98 / 99");
    EXPECT_FALSE(popup->cards[2]->ActiveSelf());  // no levels: not shown
    EXPECT_FALSE(popup->btn_close->ActiveSelf());
    EXPECT_EQ(PlayOut(*popup), 1);
    EXPECT_TRUE(popup->cards[0]->lv_max->ActiveSelf());  // level 99: the cap mark
    EXPECT_FALSE(popup->cards[0]->lv_num->ActiveSelf());
    EXPECT_EQ(popup->cards[0]->sp_num->GetText(), "148.5％");
    EXPECT_EQ(popup->cards[0]->idolCard.level, 99);
    TapButton(*popup, "Panel/Body/Close");
    // A second close after the tap; isFinisehd swallows it, so finished stays at 1.
    popup->OnClose();
    EXPECT_EQ(finished, 1);
}

TEST_F(CardGetTest, SkipPassesOverTheMiddleLevels) {
    CardGet* popup = Open({Gained(11, {1, 1, 2, 3, 4}), Gained(12, {1, 1, 2})});
    // Rows wait 0.5 s before moving, so at 0.55 s the index is still 1. Skip takes the row of five
    // records to index 3 and then 4, one sound; the row of three keeps its one level-up, which
    // makes two.
    harness.Advance(0.55);  // in the first segment
    TapButton(*popup, "Panel/Body/Skip");
    // The long row plays only its last segment; the short one is not shortened.
    EXPECT_EQ(PlayOut(*popup), 2);
    EXPECT_EQ(popup->cards[0]->level, 4);
}

TEST_F(CardGetTest, EvolutionsPlayOneAfterAnother) {
    // Both records have the same level and there is no third, so the bars end without a level-up
    // and the evolutions follow.
    cardLevelUpInfo first = Gained(11, {49, 49}), second = Gained(12, {49, 49});
    first.evolveCardInfo.emplace().cardId = 21;
    second.evolveCardInfo.emplace().cardId = 22;
    first.evolveCardInfo->level = second.evolveCardInfo->level = 1;
    CardGet* popup = Open({first, second});
    std::vector<int> shown;
    for (int round = 0; round < 2; ++round) {
        for (int frame = 0; frame < 600 && !popups->FindInChildren<CardEvolution>(); ++frame) harness.Step();
        auto* evolution = popups->FindInChildren<CardEvolution>();
        ASSERT_NE(evolution, nullptr);
        ASSERT_TRUE(harness.StepUntil([&] { return evolution->phase == CardEvolution::PLAY; }, 5));
        EXPECT_FALSE(popup->btn_close->ActiveSelf());
        evolution->OnOK();
        harness.Step();
        // After OnOK and one step the callback has run Evolution, so the row already carries the
        // evolved id.
        shown.push_back(popup->cards[static_cast<size_t>(round)]->idolCard.cardId);
    }
    EXPECT_EQ(shown, (std::vector<int>{21, 22}));
    PlayOut(*popup);
    EXPECT_TRUE(popup->btn_close->ActiveSelf());
    EXPECT_EQ(popups->FindInChildren<CardEvolution>(), nullptr);
}

}  // namespace
}  // namespace morvane
