#pragma once
// Screenshot tests compare a rendered frame with a checked-in picture. A pixel differs when a channel is
// off by more than 24 of 255 (font hinting and blending move a few); the test fails when more than the
// allowed share of pixels differ, and then leaves the frame in the temporary folder to look at.
// ZEP52_UPDATE_SCREENSHOTS=1 writes the pictures anew instead; look at each before checking it in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"

namespace platform::testing {

inline void ExpectScreenshot(const Texture& shot, const std::filesystem::path& expected,
                             double allowedShare = 0.005) {
    if (const char* update = std::getenv("ZEP52_UPDATE_SCREENSHOTS"); update && *update == '1') {
        ASSERT_TRUE(SavePng(shot, expected)) << expected;
        return;
    }
    const auto want = LoadPng(expected);
    ASSERT_NE(want, nullptr) << expected;
    ASSERT_EQ(want->Width(), shot.Width()) << expected;
    ASSERT_EQ(want->Height(), shot.Height()) << expected;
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
    const bool tooMany =
        static_cast<double>(differing) > allowedShare * static_cast<double>(shot.Pixels().size());
    const auto failed =
        std::filesystem::temp_directory_path() / ("zep52-" + expected.stem().string() + "-actual.png");
    if (tooMany) SavePng(shot, failed);
    EXPECT_FALSE(tooMany) << differing << " pixels differ from " << expected << "; see " << failed;
}

// A headless frame for screenshot tests: the software renderer drawing the runtime's scene, with the
// system's font measuring text for layout while the frame lives.
class SoftwareFrame {
public:
    explicit SoftwareFrame(Runtime& runtime) : font_(SdlFont::Open(SdlFont::DefaultFontPath())) {
        if (font_) {
            metrics_ = std::make_unique<FontRasterizerMetrics>(*font_);
            FontMetrics::SetDefault(metrics_.get());
        }
        scene_ = std::make_unique<SceneRenderer>(runtime, renderer_, font_.get());
    }
    ~SoftwareFrame() { FontMetrics::SetDefault(nullptr); }
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    bool HasFont() const { return font_ != nullptr; }
    SceneRenderer& Scene() { return *scene_; }
    const Texture& Target() const { return renderer_.Target(); }
    // Renders the scene and compares the frame with the checked-in picture.
    void Expect(int width, int height, const std::filesystem::path& expected, double allowedShare = 0.005) {
        scene_->Render(width, height);
        ExpectScreenshot(renderer_.Target(), expected, allowedShare);
    }

private:
    SoftwareRenderer renderer_;
    std::unique_ptr<SdlFont> font_;
    std::unique_ptr<FontRasterizerMetrics> metrics_;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace platform::testing
