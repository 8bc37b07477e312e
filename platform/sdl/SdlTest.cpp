/*
 * Drives the SDL-backed picture, font, audio and window code through the real library, with no
 * need for a screen or sound card. The audio and window tests set SDL's driver variable before
 * opening anything, because SDL reads it when the subsystem starts. The picture tests write to the
 * temporary directory and compare what comes back. The window test fills SDL's event queue by hand
 * and then lets one poll drain it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

TEST(SdlPictures, PngRoundTrip) {
    Texture tex("t", 3, 2);
    // Alpha alternates between 0.5 and 1.0, so a save or load that dropped or premultiplied it
    // would change the pixels. Values are packed before saving, so rounding cannot upset the exact
    // comparison.
    for (int i = 0; i < 6; ++i)
        tex.Pixels()[i] = Texture::Pack({i / 6.0f, 1 - i / 6.0f, 0.5f, i % 2 ? 1.0f : 0.5f});
    const auto path = std::filesystem::temp_directory_path() / "zep52-sdl-roundtrip.png";
    ASSERT_TRUE(SavePng(tex, path));
    auto back = LoadPng(path);
    std::filesystem::remove(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Pixels(), tex.Pixels());
    // Three bytes are too few for a picture header, so decoding must report failure with null.
    EXPECT_EQ(DecodePicture({1, 2, 3}), nullptr);
}

TEST(SdlPictures, AScreenshotReplacesTheFileWholeAndNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("zep52-sdl-shot-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path elsewhere = folder / "elsewhere.txt";
    { std::ofstream(elsewhere) << "keep"; }
    // The target name is already a link to another file; a save that opened it for writing would
    // overwrite "keep".
    fs::create_symlink(elsewhere, folder / "shot.png");

    Texture tex("t", 2, 2);
    ASSERT_TRUE(SavePng(tex, folder / "shot.png"));
    std::ifstream kept(elsewhere);
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep");
    EXPECT_FALSE(fs::is_symlink(folder / "shot.png"));
    EXPECT_NE(LoadPng(folder / "shot.png"), nullptr);
    // The two entries are elsewhere.txt and shot.png; a temporary file left by the save would make
    // three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);  // no leftovers
    fs::remove_all(folder);
}

TEST(SdlFont, RendersJapanese) {
    auto font = SdlFont::Open(SdlFont::DefaultFontPath());
    ASSERT_NE(font, nullptr);
    const Glyph* glyph = font->GetGlyph(U'麻', 32);
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(glyph->bitmap, nullptr);
    int inked = 0;
    // The top byte of a packed pixel is its alpha, so this counts pixels more than half opaque.
    for (uint32_t p : glyph->bitmap->Pixels()) inked += (p >> 24) > 128;
    EXPECT_GT(inked, 50);
    EXPECT_EQ(font->GetGlyph(U'麻', 32), glyph);  // cached
}

TEST(SdlAudioDevice, FallsBackToTheNullDeviceWithoutSound) {
    // No SDL driver has this name, so opening the sound output fails on every machine.
    setenv("SDL_AUDIODRIVER", "dummy_none", 1);
    auto device = SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsNull());
}

TEST(SdlWindow, HandsOnTypedTextAndTheEditingKeysOnly) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = SdlWindow::Open("test", 90, 160);
    ASSERT_TRUE(window);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "あb", sizeof text.text.text);
    SDL_PushEvent(&text);
    // Six presses give four keys: the letter and the arrow are dropped, and both Enter keys become
    // the same one.
    for (SDL_Keycode code : {SDLK_a, SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_LEFT}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = code;
        SDL_PushEvent(&key);
    }
    std::string typed;
    std::vector<UiKey> keys;
    SdlWindow::Handlers handlers;
    handlers.text = [&](const std::string& utf8) { typed += utf8; };
    handlers.key = [&](UiKey key) { keys.push_back(key); };
    window->PollEvents(handlers);
    EXPECT_EQ(typed, "あb");
    EXPECT_EQ(keys, (std::vector<UiKey>{UiKey::Backspace, UiKey::Enter, UiKey::Enter, UiKey::Escape}));
}

}  // namespace
}  // namespace platform
