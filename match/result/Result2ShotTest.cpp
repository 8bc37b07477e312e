#include <gtest/gtest.h>

#include "match/result/Result2.h"
#include "ui/kit/ScreenshotFixture.h"

namespace morvane {
namespace {

class Result2Shot : public testing::ScreenshotFixture {};

TEST_F(Result2Shot, CardExperienceAndAFavouriteMemberEvent) {
    if (!HasFont()) GTEST_SKIP() << "no font";
    auto result = std::make_shared<GameResultBase>();
    result->cardLevelUpInfoList.push_back({});
    result->getCardExp = 1200;
    result->getTotalCardExp = 1200;
    GameResultBase::OshimenEvent event;
    event.oshimenEventType = 1;
    event.oshimenEventName = "夏の推しメン祭り";
    event.oshimenGetEventPoint = 350;
    event.oshimenTotalEventPoint = 12800;
    event.oshimenBeforeRanking = 15;
    event.oshimenAfterRanking = 12;
    result->oshimenEventList.push_back(event);
    auto* screen = platform::Instantiate<Result2>(Result2::Standard(), canvas);
    ASSERT_NE(screen, nullptr);
    screen->Show(result, {});
    h.Advance(4.0);
    Expect(ZEP52_SCREENSHOT_DIR, "result2");
}

}  // namespace
}  // namespace morvane
