/*
 * Captures the view with three of four players entered, and skips where no font is available.
 */
#include <gtest/gtest.h>

#include "match/ingame/MatchingView.h"
#include "ui/kit/ScreenshotFixture.h"

namespace morvane {
namespace {

class MatchingViewShot : public testing::ScreenshotFixture {};

TEST_F(MatchingViewShot, ThreeOfFourWithTheCancelButton) {
    if (!HasFont()) GTEST_SKIP() << "no font";
    auto* view = platform::Instantiate<MatchingView>(MatchingView::Standard(), canvas);
    ASSERT_NE(view, nullptr);
    // A turning spinner would make the picture depend on frame time.
    view->rotationByScript = false;
    view->Show(1, {});
    // Show resets the count to 0 of 4, so the count is set after it.
    view->SetEntry(3, 4);
    Expect(ZEP52_SCREENSHOT_DIR, "matching_view");
}

}  // namespace
}  // namespace morvane
