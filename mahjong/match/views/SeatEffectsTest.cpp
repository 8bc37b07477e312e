/*
 * Checks the seat effects on a scene stepped by hand: how an id colours or hides a stick, how a
 * wave fills and empties a seat's slots, and how long a stamp stays up. The fixture builds the
 * effects and steps one frame before each test.
 */
#include "mahjong/match/views/SeatEffects.h"

#include <gtest/gtest.h>

#include "mahjong/match/views/FxCyalume.h"
#include "mahjong/match/views/FxShutamp.h"
#include "match/ingame/CyalumeInfo.h"
#include "platform/anim/Animator.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"

namespace morvane::mahjong {
namespace {

class SeatEffectsTest : public ::testing::Test {
protected:
    SeatEffectsTest() {
        effects = h.Scene().AddChild<SeatEffects>("SeatEffects");
        effects->Build();
        h.Step();
    }
    platform::testing::UiHarness h;
    SeatEffects* effects = nullptr;
};

TEST_F(SeatEffectsTest, AStickTakesTheColourOfItsIdOrHides) {
    FxCyalume* stick = effects->cyalumes[1][0];
    // Ids count from 501, so 505 takes the colour at index 4.
    stick->SetType(505);
    EXPECT_TRUE(stick->ActiveSelf());
    const platform::Color body = stick->Objects[1]->GetColor();
    EXPECT_EQ(body.r, kCyalumeColors[4].r);
    EXPECT_EQ(body.g, kCyalumeColors[4].g);
    // The glow keeps its own opacity.
    EXPECT_FLOAT_EQ(stick->Objects[0]->GetColor().a, 0.35f);
    // All three lie outside 501 to 510. The stick is lit again before each, so that hiding is
    // really seen.
    for (int hidden : {0, 511, 500}) {
        stick->SetType(505);
        stick->SetType(hidden);
        EXPECT_FALSE(stick->ActiveSelf()) << hidden;
    }
}

// A wave holds up at most five sticks, empties the slots it does not use, and swings each one.
TEST_F(SeatEffectsTest, AWaveHoldsUpTheLitSticks) {
    effects->ShakeCyalume(2, {501, 502, 503, 504, 505, 506});
    for (FxCyalume* stick : effects->cyalumes[2]) EXPECT_TRUE(stick->ActiveSelf());
    // The trigger is acted on when the animator next runs, hence one frame before the state is
    // read.
    h.Step();
    EXPECT_TRUE(effects->cyalumes[2][0]->animator->GetCurrentAnimatorStateInfo().IsName("shake"));
    effects->ShakeCyalume(2, {510});
    EXPECT_EQ(effects->cyalumes[2][0]->cyalumeId, 510);
    EXPECT_FALSE(effects->cyalumes[2][1]->ActiveSelf());
    // Seat 0 was never waved, so its sticks are still hidden from Build.
    EXPECT_FALSE(effects->cyalumes[0][0]->ActiveSelf());
}

// A stamp stays up for its time; a second one restarts the bubble with its own picture.
TEST_F(SeatEffectsTest, AStampShowsForAWhile) {
    auto first = std::make_shared<platform::Sprite>();
    auto second = std::make_shared<platform::Sprite>();
    FxShutamp* bubble = effects->shutamps[3];
    effects->ShowShutamp(3, first);
    EXPECT_TRUE(bubble->ActiveSelf());
    h.Advance(SeatEffects::kShutampSeconds - 0.5);
    effects->ShowShutamp(3, second);
    EXPECT_EQ(bubble->shutampIcon->GetSprite(), second);
    // Now 3.5 s in: the first stamp's time would have ended at 3 s, but the second, set at 2.5 s,
    // lasts until 5.5 s.
    h.Advance(1);
    EXPECT_TRUE(bubble->ActiveSelf());
    h.Advance(SeatEffects::kShutampSeconds);
    EXPECT_FALSE(bubble->ActiveSelf());
    // A missing picture must not open an empty bubble.
    effects->ShowShutamp(3, nullptr);
    EXPECT_FALSE(bubble->ActiveSelf());
}

}  // namespace
}  // namespace morvane::mahjong
