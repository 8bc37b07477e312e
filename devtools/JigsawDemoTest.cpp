// The developer's jigsaw driver: the made-up puzzles' rewards by the pieces already held, and the driver
// showing one puzzle after another in the jigsaw popup.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "devtools/JigsawTest.h"
#include "outgame/events/Jigsaw.h"
#include "outgame/events/JigsawResetDialog.h"
#include "platform/testing/Harness.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// Tests the jigsaw driver at two levels: the rewards MakePuzzle lists for a given number of old
// pieces, and the running driver, which must bring up a second puzzle once the first one's reset
// dialog is answered. The first test fixes the draws, so its results are exact; the second narrows
// the random choice by giving the master table a single card.
TEST(JigsawDemo, TheInterimRewardsLeftOutAreThoseTheOldPiecesReached) {
    struct Case {
        int old;
        std::vector<int> pieceCounts;
    };
    // With 8 old pieces neither 10 nor 20 is reached, so all three rewards remain; 15 drops the
    // one at 10, and 25 drops the one at 20 as well.
    for (const Case& c : {Case{8, {10, 20, 30}}, Case{15, {20, 30}}, Case{25, {30}}}) {
        int draws[30];
        for (int i = 0; i < 30; ++i) draws[i] = i < c.old ? 70 : 69;  // 70 and up: not new
        const auto info = JigsawTest::MakePuzzle(2, 102306, draws);
        std::vector<int> counts;
        for (const auto& reward : info->rewardList) counts.push_back(reward.pieceCnt);
        EXPECT_EQ(counts, c.pieceCounts) << c.old;
        EXPECT_EQ(info->rewardList.back().rewardId, 102306);
        EXPECT_EQ(info->completeType, -1);
        EXPECT_EQ(info->holdCnt, 30);
    }
}

TEST(JigsawDemo, ShowsOneMadeUpPuzzleAfterAnother) {
    platform::testing::Harness harness(60);
    GameData::Instance().Clear();
    MasterData& master = MasterData::Instance();
    master.mstIdolCardList = std::make_unique<MstIdolCardList>();
    MstIdolCard card;
    card.cardId = 101308;
    card.memberId = 1;
    master.mstIdolCardList->push_back(card);
    auto* popups = harness.Scene().AddChild<MenuPopup>("MenuPopup");
    auto* jigsaw = platform::Instantiate<Jigsaw>(Jigsaw::Layout(), &harness.Scene());
    auto* demo = harness.Scene().AddChild<JigsawTest>("JigsawTest");
    // Set before the first step, because the driver's routine ends at once when it has no jigsaw.
    demo->jigsaw = jigsaw;
    harness.Step();
    ASSERT_NE(jigsaw->jigsawInfo, nullptr);
    // The table holds just this card, so the random draw cannot pick another.
    EXPECT_EQ(jigsaw->jigsawInfo->cardId, 101308);
    // Both puzzles have the same card id, so the wait below compares the puzzle objects instead.
    const auto first = jigsaw->jigsawInfo;
    auto resetDialog = [&] {
        return popups->topLayerItems.empty()
                   ? nullptr
                   : dynamic_cast<JigsawResetDialog*>(popups->topLayerItems.back().Get());
    };
    ASSERT_TRUE(harness.StepUntil([&] { return resetDialog() != nullptr; }, 10));
    // Answers the dialog so that the jigsaw can finish and the driver can go on, after its pause
    // of a second, to the next puzzle.
    resetDialog()->OnOK();
    ASSERT_TRUE(harness.StepUntil([&] { return jigsaw->jigsawInfo != first; }, 10));
    master.mstIdolCardList->clear();
}

}  // namespace
}  // namespace morvane
