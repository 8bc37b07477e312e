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

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Canvas.h"

namespace morvane::testing {

class ScreenshotFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    ScreenshotFixture() : h(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}}) {
        font_ = platform::SdlFont::Open(platform::SdlFont::DefaultFontPath());
        if (font_) {
            metrics_ = std::make_unique<platform::FontRasterizerMetrics>(*font_);
            platform::FontMetrics::SetDefault(metrics_.get());
        }
        scene_ = std::make_unique<platform::SceneRenderer>(h.GetRuntime(), renderer_, font_.get());
        scene_->clearColor = {0.1f, 0.1f, 0.12f, 1};
        canvas = h.AddCanvas();
    }
    ~ScreenshotFixture() override { platform::FontMetrics::SetDefault(nullptr); }

    bool HasFont() const { return font_ != nullptr; }

    // Lays out and renders one frame and compares it with <folder>/<name>.png.
    void Expect(const std::filesystem::path& folder, const std::string& name) {
        h.Step();
        scene_->Render(kWidth, kHeight);
        const platform::Texture& shot = renderer_.Target();
        const auto expected = folder / (name + ".png");
        if (const char* update = std::getenv("ZEP52_UPDATE_SCREENSHOTS"); update && *update == '1') {
            ASSERT_TRUE(platform::SavePng(shot, expected));
            return;
        }
        const auto want = platform::LoadPng(expected);
        ASSERT_NE(want, nullptr) << expected;
        ASSERT_EQ(want->Width(), shot.Width());
        ASSERT_EQ(want->Height(), shot.Height());
        size_t differing = 0;
        for (size_t i = 0; i < shot.Pixels().size(); ++i) {
            const uint32_t a = shot.Pixels()[i], b = want->Pixels()[i];
            for (int s = 0; s < 32; s += 8) {
                if (std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff)) > 24) {
                    ++differing;
                    break;
                }
            }
        }
        const auto failed = std::filesystem::temp_directory_path() / ("zep52-" + name + "-actual.png");
        if (differing * 200 > shot.Pixels().size()) platform::SavePng(shot, failed);
        EXPECT_LE(differing * 200, shot.Pixels().size()) << differing << " pixels differ; see " << failed;
    }

    platform::testing::UiHarness h;
    platform::Canvas* canvas = nullptr;

private:
    platform::SoftwareRenderer renderer_;
    std::unique_ptr<platform::SdlFont> font_;
    std::unique_ptr<platform::FontRasterizerMetrics> metrics_;
    std::unique_ptr<platform::SceneRenderer> scene_;
};

}  // namespace morvane::testing
