/*
 * Tests the tile code to picture index mapping, the stick count text and the choice of dora
 * indicator pictures. The first two call static functions with plain values. The last one builds a
 * real view in a UI harness, writes the dead wall directly and compares the sprites in the slots.
 */
#include "mahjong/match/views/InfoView.h"

#include <gtest/gtest.h>

#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

TEST(IngameAssets, FlatTilePictureIndexes) {
    // In the plain cases the high hex digit counts tens and the low one units, so 0x29 is picture
    // 29. A red five takes the place after its suit's nine: 10, 20 or 30.
    const std::pair<int, int> cases[] = {
        {0, 0},
        {0x01, 1},
        {0x09, 9},
        {0x05 | C::AKAHAI_BIT, 10},
        {0x11, 11},
        {0x15 | C::AKAHAI_BIT, 20},
        {0x29, 29},
        {0x25 | C::AKAHAI_BIT, 30},
        {0x31, 31},
        {0x37, 37},
        // A revealed indicator keeps its picture; the hidden code and non-tiles show the back.
        {0x12 | C::DORAMEKURI_MARK, 12},
        {255, 0},
        {0x38, 0},
        {-1, 0}};
    // The code is streamed so that a failure names its case.
    for (const auto& [code, index] : cases) EXPECT_EQ(IngameAssets::Pai2DIndex(code), index) << code;
}

TEST(InfoView, SticksShowTwoDigits) {
    EXPECT_EQ(InfoView::Sticks(0), "×00");
    EXPECT_EQ(InfoView::Sticks(1), "×01");
    EXPECT_EQ(InfoView::Sticks(12), "×12");
}

// Each revealed kan indicator fills the next slot; the count stops at the first entry not revealed.
TEST(InfoView, DoraSlotsFollowTheRevealedIndicators) {
    platform::testing::UiHarness h;
    // The rule state is static and outlives a test, so it is cleared before entries are written.
    S::ResetAll();
    Game::Instance().Clear();
    auto* assets = h.Scene().AddChild<IngameAssets>("IngameAssets");
    // A separate sprite for each index lets a pointer comparison tell which picture a slot holds.
    for (int i = 0; i < IngameAssets::kPai2DCount; ++i)
        assets->pai2d[static_cast<size_t>(i)] = std::make_shared<platform::Sprite>();
    auto* view = h.Scene().AddChild<InfoView>("InfoView");
    view->Build();
    // Entries 4, 6, 8, 10 and 12 get the different codes 0x11 to 0x15, still unmarked.
    for (int k = 0; k < 5; ++k) S::WAMPAI[4 + 2 * k] = 0x11 + k;
    S::WAMPAI[6] |= C::DORAMEKURI_MARK;
    S::WAMPAI[10] |= C::DORAMEKURI_MARK;  // behind an unrevealed one: not counted
    EXPECT_EQ(InfoView::doraCount(), 1);
    view->RefreshDora();
    const auto shows = [&](size_t slot, int code) {
        return view->imgWanpai[slot]->GetSprite() == assets->GetPai2D(code, false);
    };
    // The first indicator shows without a mark; slot 3 stays on its back although its entry 10 is
    // marked.
    EXPECT_TRUE(shows(0, 0x11));
    EXPECT_TRUE(shows(1, 0x12));
    EXPECT_TRUE(shows(2, 0));
    EXPECT_TRUE(shows(3, 0));
    for (int k = 1; k < 5; ++k) S::WAMPAI[4 + 2 * k] |= C::DORAMEKURI_MARK;
    EXPECT_EQ(InfoView::doraCount(), 4);
    view->RefreshDora();
    EXPECT_TRUE(shows(4, 0x15));
}

}  // namespace
}  // namespace morvane::mahjong
