#include <gtest/gtest.h>

#include "match/ingame/CyalumeSelectItem.h"
#include "match/ingame/ShutampSelect.h"
#include "ui/kit/ScreenshotFixture.h"

namespace morvane {
namespace {

class ShutampSelectShot : public testing::ScreenshotFixture {};

TEST_F(ShutampSelectShot, GlowSticksOneLit) {
    if (!HasFont()) GTEST_SKIP() << "no font";
    auto* panel = platform::Instantiate<ShutampSelect>(ShutampSelect::Standard(), canvas);
    ASSERT_NE(panel, nullptr);
    panel->Init({11, 12, 13}, {{501, 2, 1}, {502, 3, 0}, {503, 0, 0}}, {}, {}, {}, false);
    panel->OnButtonMode();
    h.Advance(0.4);
    Expect(ZEP52_SCREENSHOT_DIR, "shutamp_select_sticks");
}

}  // namespace
}  // namespace morvane
