/*
 * Renders the select panel with three glow-stick entries and compares the picture with the stored
 * one named shutamp_select_sticks.
 */
#include <gtest/gtest.h>

#include "match/ingame/CyalumeSelectItem.h"
#include "match/ingame/ShutampSelect.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/ScreenshotFixture.h"

namespace morvane {
namespace {

// The packaged glow-stick pictures, as the program has them.
class ShutampSelectShot : public testing::ScreenshotFixture {
protected:
    // The member resources_ is already built when this body runs, so its address can be handed
    // over.
    ShutampSelectShot() { LocalContent::Install(&resources_, platform::DecodePicture); }
    // Runs before resources_ is destroyed, so the installed pointer does not outlive it.
    ~ShutampSelectShot() override { LocalContent::Install(nullptr, nullptr); }

private:
    platform::PackagedResources resources_{ZEP52_RESOURCES_DIR};
};

TEST_F(ShutampSelectShot, GlowSticksOneLit) {
    if (!HasFont()) GTEST_SKIP() << "no font";
    auto* panel = platform::Instantiate<ShutampSelect>(ShutampSelect::Standard(), canvas);
    ASSERT_NE(panel, nullptr);
    panel->Init({11, 12, 13}, {{501, 2, 1}, {502, 3, 0}, {503, 0, 0}}, {}, {}, {}, false);
    panel->OnButtonMode();
    // Lets the mode change finish before the picture is taken.
    h.Advance(0.4);
    Expect(ZEP52_SCREENSHOT_DIR, "shutamp_select_sticks");
}

}  // namespace
}  // namespace morvane
