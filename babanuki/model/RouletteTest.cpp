/*
 * Steps the roulette and the move timer with fixed frame times, with no view involved. The
 * roulette tests check where and when the arrow stops, and the timer tests check at which total
 * time left the hints come and which of the two times is used up.
 */
#include <gtest/gtest.h>

#include "babanuki/model/GuideData.h"
#include "babanuki/model/Roulette.h"

namespace morvane::babanuki {
namespace {

TEST(BabanukiRoulette, StopsOnTheTargetPlateAtEveryFrameRate) {
    for (int fps : {30, 60, 120}) {
        // Plate 4 covers the wrap of the plate number: it has the same target angle as plate 0.
        for (int32_t plate = 0; plate < 5; ++plate) {
            for (int32_t r : {10, 45, 79}) {
                Roulette wheel;
                wheel.Start(plate, r);
                const float dt = 1.0f / static_cast<float>(fps);
                int frames = 0;
                while (!wheel.Step(dt) && frames < fps * 10) ++frames;
                ASSERT_TRUE(wheel.stopped) << fps << " fps, plate " << plate;
                // Exact equality holds because the stop assigns the target to the angle.
                EXPECT_EQ(wheel.angle, Roulette::TargetAngle(plate, r));
                EXPECT_EQ(Roulette::Plate(wheel.angle), (plate + 2) % 4) << fps << " fps, plate " << plate;
                // Two seconds of spin, then a braking turn and a bit: the stop comes well before 5 s.
                EXPECT_GT(wheel.time, 2.0f);
                EXPECT_LT(wheel.time, 5.0f) << fps << " fps";
            }
        }
    }
}

TEST(BabanukiRoulette, TheLocalFirstPlayerLightsPlateTwo) {
    for (int32_t r = 10; r < 80; ++r) {
        const float a = Roulette::TargetAngle(0, r);
        // Plate 2 covers 180 up to 270, so offsets 10 to 79 stay at least 10 degrees inside its
        // edges.
        EXPECT_GE(a, 190);
        EXPECT_LE(a, 259);
    }
}

TEST(BabanukiMoveTimer, HurryHintsAndTimeUpOverOneAction) {
    MoveTimer timer;
    timer.Start();
    float base = 5, longTime = 25;
    std::vector<std::pair<int, int32_t>> hints;  // (tenth of a second, hint)
    int upAt = -1;
    // The 30 s in all run out near tenth 300, so 320 leaves room for rounding and still ends the
    // loop.
    for (int tenth = 1; tenth <= 320 && upAt < 0; ++tenth) {
        const MoveTimer::Count c = timer.Advance(0.1f, base, longTime);
        if (c.hint) hints.push_back({tenth, c.hint});
        if (c.timeUp) upAt = tenth;
    }
    ASSERT_EQ(hints.size(), 4u);
    EXPECT_EQ(hints[0].second, GuideData::TIMER_A);
    EXPECT_NEAR(hints[0].first, 50, 3);  // 25 s left in all, 5 s in
    EXPECT_EQ(hints[1].second, GuideData::TIMER_B);
    EXPECT_NEAR(hints[1].first, 100, 3);
    EXPECT_EQ(hints[2].second, GuideData::TIMER_C);
    EXPECT_NEAR(hints[2].first, 200, 3);
    EXPECT_EQ(hints[3].second, GuideData::TIMER_D);
    EXPECT_NEAR(hints[3].first, 250, 3);
    EXPECT_NEAR(upAt, 300, 3);
    // Exactly 0, since the timer clamps a negative rest.
    EXPECT_EQ(longTime, 0);
}

TEST(BabanukiMoveTimer, OnlyTimePastTheBaseComesFromTheLongTime) {
    MoveTimer timer;
    float base = 5, longTime = 25;
    timer.Start();
    for (int i = 0; i < 30; ++i) timer.Advance(0.1f, base, longTime);
    EXPECT_FLOAT_EQ(longTime, 25);
    // Start does not refill the base time; the caller does. Then 7 s use up the 5 s base and take
    // 2 s from the long time.
    base = 5;
    timer.Start();
    for (int i = 0; i < 70; ++i) timer.Advance(0.1f, base, longTime);
    EXPECT_NEAR(longTime, 23, 1e-3);
}

}  // namespace
}  // namespace morvane::babanuki
