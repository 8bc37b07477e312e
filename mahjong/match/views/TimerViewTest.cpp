#include "mahjong/match/views/TimerView.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "mahjong/match/input/NetworkInputManager.h"
#include "mahjong/match/input/StartTable.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/MJLogicSys.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Text.h"

namespace morvane::mahjong {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct SpendCase {
    float shortTime, bank, d;
    float shortAfter, bankAfter;
};

TEST(TimerView, SpendsTheShortTimeThenTheBank) {
    const SpendCase cases[] = {
        {5, 20, 1, 4, 20},
        // The overshoot of the short time comes off the bank.
        {1, 20, 2, 0, 19},
        {0, 20, 3, 0, 17},
        {0.5f, 0.2f, 1, 0, 0},
        {0, 0, 1, 0, 0},
        {0, kInf, 100, 0, kInf},
    };
    for (const SpendCase& c : cases) {
        float s = c.shortTime, b = c.bank;
        TimerView::Spend(s, b, c.d);
        EXPECT_FLOAT_EQ(s, c.shortAfter) << c.shortTime << " " << c.bank << " " << c.d;
        EXPECT_EQ(b, c.bankAfter) << c.shortTime << " " << c.bank << " " << c.d;
    }
}

class TimerViewFrames : public ::testing::Test {
protected:
    void SetUp() override {
        MJLogicSys::ResetAll();
        Game::Instance().Clear();
        StartGameInfo info;
        info.myPlayerIndex = 2;
        info.memberInfoList.resize(4);
        ASSERT_TRUE(StartTable(true, &input, info));
        me = Game::Instance().Table().MyPlayer();
        timer = h.Scene().AddChild<TimerView>("TimerView");
        timer->Init([this](int hint) { hints.push_back(hint); });
        h.Step();
    }

    // The real-time clock jumps by the gap, then a frame runs.
    void Gap(double seconds) {
        h.GetClock().AdvanceRealTime(seconds);
        h.Step();
    }

    platform::testing::UiHarness h;
    NetworkInputManager input;
    Player* me = nullptr;
    TimerView* timer = nullptr;
    std::vector<int> hints;
    int timeUps = 0;
};

// A stalled frame counts in full: 2 s with 1 s of short time left take 1 s off the bank, and the next
// start gives the short time back while the bank keeps what is left.
TEST_F(TimerViewFrames, ABigFrameGapSpillsTheShortTimeIntoTheBank) {
    me->time_long = 20;
    timer->TimerStart([this] { ++timeUps; });
    Gap(4);
    EXPECT_NEAR(me->time_short, 1, 0.05);
    Gap(2);
    EXPECT_FLOAT_EQ(me->time_short, 0);
    EXPECT_NEAR(me->time_long, 19, 0.05);
    EXPECT_EQ(timer->number_long->GetText(), "19.0");
    timer->TimerStop();
    Gap(10);
    EXPECT_NEAR(me->time_long, 19, 0.05);
    timer->TimerStart([this] { ++timeUps; });
    EXPECT_FLOAT_EQ(me->time_short, TimerView::kShortTime);
    EXPECT_NEAR(me->time_long, 19, 0.05);
    EXPECT_EQ(timeUps, 0);
}

// With nothing left in the bank the restarted short time still runs; the time-up comes once, at 0, and
// the hurry hints one per frame in their order.
TEST_F(TimerViewFrames, TimesUpOnceWithTheHurryHintsOnTheWay) {
    me->time_short = 0;
    me->time_long = 0;
    timer->TimerStart([this] { ++timeUps; });
    Gap(3.9);
    EXPECT_EQ(hints, std::vector<int>{});
    Gap(0.2);
    EXPECT_EQ(hints, std::vector<int>{19001});
    EXPECT_EQ(timeUps, 0);
    EXPECT_TRUE(timer->active);
    Gap(1);
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(timer->active);
    Gap(30);
    EXPECT_EQ(timeUps, 1);

    // A long bank and a gap of 30 s: every hint is due, each shows on its own frame.
    hints.clear();
    me->time_long = 60;
    timer->TimerStart([this] { ++timeUps; });
    Gap(30);
    h.Step(3);
    EXPECT_EQ(hints, (std::vector<int>{19001, 19002, 19003, 19004}));
    EXPECT_EQ(timer->naviTimeIndex, 4);
    EXPECT_NEAR(me->time_long, 35, 0.2);
    EXPECT_EQ(timeUps, 1);
}

}  // namespace
}  // namespace morvane::mahjong
