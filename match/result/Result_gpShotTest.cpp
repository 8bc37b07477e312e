/*
 * Builds a grand-prix result by hand, shows it on Result_gp and compares the frame three seconds
 * later with the stored picture result_gp, so a change in the screen's look fails here.
 */
#include <gtest/gtest.h>

#include "match/result/Result_gp.h"
#include "ui/kit/ScreenshotFixture.h"

namespace morvane {
namespace {

class ResultGpShot : public testing::ScreenshotFixture {};

TEST_F(ResultGpShot, ClassGaugeAndNextRewards) {
    if (!HasFont()) GTEST_SKIP() << "no font";
    auto result = std::make_shared<GameResultBase>();
    result->BasicEventList.push_back(
        {GameResultBase::kGrandPrixEventType, "春のグランプリ", 120, 3400, 15, 12});
    result->totalGpTokkou = 1.5f;
    result->gpItemCnt = 3;
    result->gpItemRemainMinutes = 45;
    GameResultBase::GpClassUp c;
    c.classType = GameResultBase::GpClassUp::C;
    c.breforeExp = 100;
    c.afterExp = 450;
    // The gauge runs from 100 to 450 of 1000, so it ends partly filled.
    c.maxExp = 1000;
    c.rewardList = {{1, 1, 3}, {2, 1, 100}};
    result->gpClassUpList.push_back(c);
    auto* screen = platform::Instantiate<Result_gp>(Result_gp::Standard(), canvas);
    ASSERT_NE(screen, nullptr);
    screen->Show(result, {});
    h.Advance(3.0);
    Expect(ZEP52_SCREENSHOT_DIR, "result_gp");
}

}  // namespace
}  // namespace morvane
