#pragma once
// For tests: a half-size portrait screen (540 x 960 pixels showing the 1080 x 1920 reference canvas)
// rendered with the software renderer and the real font, and compared with a picture checked in under
// the test's own testdata folder. Run with ZEP52_UPDATE_SCREENSHOTS=1 to write the pictures anew, then
// look at every one before checking it in.
//
//   class HeaderShot : public morvane::testing::ScreenshotFixture {};
//   TEST_F(HeaderShot, Home) {
//       BuildSomething(*canvas);
//       Expect(ZEP52_SCREENSHOT_DIR, "home");   // a pixel may differ by 24 of 255; 0.5 % may differ
//   }

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/ScreenshotCheck.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Canvas.h"

namespace morvane::testing {

class ScreenshotFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    ScreenshotFixture() : h(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}}) {
        frame_.Scene().clearColor = {0.1f, 0.1f, 0.12f, 1};
        canvas = h.AddCanvas();
    }
    bool HasFont() const { return frame_.HasFont(); }

    // Lays out and renders one frame and compares it with <folder>/<name>.png.
    void Expect(const std::filesystem::path& folder, const std::string& name) {
        h.Step();
        frame_.Expect(kWidth, kHeight, folder / (name + ".png"));
    }

    platform::testing::UiHarness h;
    platform::Canvas* canvas = nullptr;

private:
    platform::testing::SoftwareFrame frame_{h.GetRuntime()};
};

}  // namespace morvane::testing
