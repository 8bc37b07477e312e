// The desktop client: settings and data folder from the command line, an SDL window (or, with
// --headless, none), the frame loop at 60 frames per second, and screenshots of headless runs.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/Scenes.h"
#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/settings/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/UiSystem.h"
#ifdef ZEP52_WITH_STANDINS
#include "standin/Standins.h"
#endif
#ifdef ZEP52_WITH_OLDMAID_REFEREE
#include "standin/MatchServerBabanuki.h"
#endif

namespace {

// The picture is drawn at half the reference resolution of 1080 x 1920 (portrait 9:16).
constexpr int kFrameWidth = 540;
constexpr int kFrameHeight = 960;

struct Options {
    std::string config;
    std::string dataDir;
    bool headless = false;
    std::string screenshot;
    int frames = 0;
    std::string openUrl;
    bool local = false;
    std::string worldDir;
};

// Without a display server to talk to, a window would run where nobody sees it.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"zep52: the ZEP52 mahjong client"};
    cli.add_option("--config", o.config, "settings file (default $XDG_CONFIG_HOME/zep52/client.json)");
    cli.add_option("--data-dir", o.dataDir, "app data folder (default $XDG_DATA_HOME/zep52)");
    cli.add_flag("--headless", o.headless, "no window and no sound; a manual clock of 1/60 s a frame");
    cli.add_option("--screenshot", o.screenshot, "write the last frame to this PNG file (headless)");
    cli.add_option("--frames", o.frames, "run this many frames, then quit");
    cli.add_option("--open-url", o.openUrl, "a launch link, as if it had opened the program");
#ifdef ZEP52_WITH_STANDINS
    cli.add_flag("--local", o.local, "play on the local world: the stand-in servers run in this program");
    cli.add_option("--world-dir", o.worldDir,
                   "the local world's lasting state (default $XDG_DATA_HOME/zep52-standin)");
#endif
    CLI11_PARSE(cli, argc, argv);
    if (!o.screenshot.empty()) o.headless = true;
    if (o.headless && o.frames <= 0) o.frames = 1;
    if (!o.headless && !HasDisplay()) {
        std::fprintf(stderr,
                     "zep52: no display (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless\n");
        return 1;
    }

    platform::Settings settings;
    const auto configPath =
        o.config.empty() ? platform::Settings::DefaultPath() : std::filesystem::path(o.config);
    if (configPath) {
        const auto result = settings.Load(*configPath);
        if (result == platform::Settings::LoadResult::Malformed ||
            result == platform::Settings::LoadResult::Unreadable) {
            std::fprintf(stderr, "zep52: the settings file %s cannot be read; using defaults\n",
                         configPath->c_str());
        }
    }
#ifdef ZEP52_WITH_STANDINS
    // The local world: the three stand-ins on loopback with their lasting state, and the client's
    // settings pointed at them (in memory only; the secrets stay in the world's folder).
    std::unique_ptr<standin::Standins> world;
    if (o.local) {
        if (o.worldDir.empty()) o.worldDir = standin::Standins::DefaultDataDir();
        world = standin::Standins::Start({.contentDir = ZEP52_WORLD_CONTENT_DIR,
                                          .dataDir = o.worldDir,
                                          .fixtureFile = ZEP52_FIXTURE_FILE,
#ifdef ZEP52_WITH_OLDMAID_REFEREE
                                          .oldMaidReferee = standin::LocalWorldOldMaid()
#endif
        });
        if (!world) {
            std::fprintf(stderr, "zep52: the local world in %s could not start\n", o.worldDir.c_str());
            return 1;
        }
        const nlohmann::json clientSettings = world->ClientSettings();
        for (const auto& [key, value] : clientSettings.items()) {
            if (value.is_string()) settings.SetString(key, value.get<std::string>());
            if (value.is_number_integer()) settings.SetInt(key, value.get<int>());
        }
    }
#endif
    auto dataRoot =
        o.dataDir.empty() ? platform::DataFolder::DefaultRoot() : std::filesystem::path(o.dataDir);
    // The local world's player lives in a data folder of its own ("zep52-local" beside "zep52"), so it
    // never meets, or resets, the binding of an account on another server.
    if (o.local && o.dataDir.empty() && dataRoot) dataRoot = dataRoot->string() + "-local";
    auto dataFolder = dataRoot ? platform::DataFolder::Open(*dataRoot) : std::nullopt;
    if (!dataFolder) {
        std::fprintf(stderr, "zep52: no app data folder can be made\n");
        return 1;
    }

    // Texts are measured by the font they are drawn with; without the font they keep the default
    // measures and are not drawn.
    auto font = platform::SdlFont::Open(platform::SdlFont::DefaultFontPath());
    if (!font)
        std::fprintf(stderr, "zep52: the font %s cannot be opened\n",
                     platform::SdlFont::DefaultFontPath().c_str());
    std::unique_ptr<platform::FontRasterizerMetrics> metrics;
    if (font) {
        metrics = std::make_unique<platform::FontRasterizerMetrics>(*font);
        platform::FontMetrics::SetDefault(metrics.get());
    }
    // The default measures never outlive the font, whichever way main returns.
    struct ResetMetrics {
        ~ResetMetrics() { platform::FontMetrics::SetDefault(nullptr); }
    } resetMetrics;
    platform::PackagedResources resources(platform::PackagedResources::DefaultRoot());

    std::unique_ptr<platform::Clock> clock;
    if (o.headless) {
        clock = std::make_unique<platform::ManualClock>();
    } else {
        clock = std::make_unique<platform::SystemClock>();
    }
    // The sound device outlives the runtime, whose sound service plays through it to the end.
    auto audio =
        o.headless ? std::make_unique<platform::NullAudioDevice>() : platform::SdlAudioDevice::Open();
    platform::Runtime runtime(std::move(clock));
    runtime.GetClock().SetAudioSource([device = audio.get()] { return device->Time(); });
    runtime.AddStageHook(platform::Runtime::Stage::Events, [&] { audio->FrameStep(runtime.TimeD()); });

    // The screen is the frame: canvases scale the 1080 x 1920 reference down to it.
    platform::UiSystem ui(runtime);
    ui.SetScreen({kFrameWidth, kFrameHeight, {0, 0, kFrameWidth, kFrameHeight}});

    zep52::AppContext context{runtime, settings, *dataFolder, *audio, resources, o.openUrl};
    zep52::ConfigureSystem(context);
    zep52::RegisterScenes(context);
    runtime.LoadScene(zep52::StartScene());

    platform::SoftwareRenderer renderer;
    platform::SceneRenderer sceneRenderer(runtime, renderer, font.get());
    sceneRenderer.clearColor = {0.05f, 0.25f, 0.15f, 1};
    runtime.AddStageHook(platform::Runtime::Stage::Render,
                         [&] { sceneRenderer.Render(kFrameWidth, kFrameHeight); });

    if (o.headless) {
        for (int i = 0; i < o.frames; ++i) runtime.Frame();
        if (!o.screenshot.empty() && !platform::SavePng(renderer.Target(), o.screenshot)) {
            std::fprintf(stderr, "zep52: could not write %s\n", o.screenshot.c_str());
            return 1;
        }
        return 0;
    }

    auto window = platform::SdlWindow::Open("ZEP52", kFrameWidth, kFrameHeight);
    if (!window || !window->IsOnScreen()) {
        std::fprintf(stderr, "zep52: no display to show the window on; run with --headless\n");
        return 1;
    }
    // The window started SDL's video, which the system clipboard needs.
    platform::SdlClipboard clipboard;
    platform::Clipboard::Install(&clipboard);
    struct UninstallClipboard {
        ~UninstallClipboard() { platform::Clipboard::Install(nullptr); }
    } uninstallClipboard;
    bool running = true;
    const platform::SdlWindow::Handlers handlers{
        [&](platform::SdlWindow::PointerAction action, float x, float y) {
            switch (action) {
                case platform::SdlWindow::PointerAction::Down:
                    ui.PostPointerDown({x, y});
                    break;
                case platform::SdlWindow::PointerAction::Move:
                    ui.PostPointerMove({x, y});
                    break;
                case platform::SdlWindow::PointerAction::Up:
                    ui.PostPointerUp({x, y});
                    break;
            }
        },
        [&](bool paused) { runtime.PostAppPause(paused); },
        [&] { running = false; },
        [&](const std::string& utf8) { ui.PostText(utf8); },
        [&](platform::UiKey key) { ui.PostKey(key); },
    };
    const auto frameTime = std::chrono::microseconds(16667);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; running && (o.frames <= 0 || frame < o.frames); ++frame) {
        window->PollEvents(handlers);
        runtime.Frame();
        window->Present(renderer.Target());
        next += frameTime;
        std::this_thread::sleep_until(next);
        if (std::chrono::steady_clock::now() > next + 4 * frameTime) next = std::chrono::steady_clock::now();
    }
    return 0;
}
