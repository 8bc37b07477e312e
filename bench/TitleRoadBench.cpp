// The start of the client headless: from a cold start to the title screen's first drawn frame, and from
// a tap on the title to home for a player who already exists, against the stand-in game server on
// loopback. Frames run on the manual clock as fast as the machine goes, so the times are the client's
// own work plus the replies' round trips.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/JSONObject.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "data/MstUrlList.h"
#include "outgame/entry/Title.h"
#include "outgame/entry/TitleScene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/ContentBundle.h"
#include "platform/content/PackagedResources.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/settings/Settings.h"
#include "platform/testing/UiHarness.h"
#include "standin/Standins.h"
#include "standin/TestFolder.h"

namespace {

using morvane::GameData;
using morvane::TitleScene;

constexpr int kWidth = 540, kHeight = 960;

// One client on the stand-ins: the program's scenes from the splash on, with a renderer.
struct Client {
    explicit Client(standin::Standins& world)
        : harness(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}}) {
        const nlohmann::json values = world.ClientSettings();
        for (const auto& [key, value] : values.items()) {
            if (value.is_string()) settings.SetString(key, value.get<std::string>());
        }
        context = std::make_unique<zep52::AppContext>(
            zep52::AppContext{harness.GetRuntime(), settings, folder(), audio, resources, ""});
        zep52::ConfigureSystem(*context);
        zep52::RegisterScenes(*context);
        renderer = std::make_unique<platform::SceneRenderer>(harness.GetRuntime(), software, nullptr);
        harness.GetRuntime().AddStageHook(platform::Runtime::Stage::Render,
                                          [this] { renderer->Render(kWidth, kHeight); });
        harness.GetRuntime().LoadScene(zep52::StartScene());
    }
    // The session state binds to the first data folder it sees, so every client shares one.
    static platform::DataFolder& folder() {
        static morvane::testing::ScratchDataFolder scratch;
        static platform::DataFolder copy = scratch.Folder();
        return copy;
    }

    platform::Settings settings;
    platform::NullAudioDevice audio;
    platform::PackagedResources resources{platform::PackagedResources::DefaultRoot()};
    platform::testing::UiHarness harness;
    platform::SoftwareRenderer software;
    std::unique_ptr<platform::SceneRenderer> renderer;
    std::unique_ptr<zep52::AppContext> context;
};

standin::Standins& World() {
    // The content is up to date: the version list offers nothing to download, and the favourite
    // member's voice bundle (without clips) is fetched when the title's content check asks for it.
    static standin::TestFolder content;
    static auto world = [] {
        const std::string voices = content.File("android/voice_zep_007_o");
        std::filesystem::create_directories(content.File("android"));
        platform::WriteContentBundle(voices, {}, {});
        const nlohmann::json list{{"time", "bench"},
                                  {"assetBundleHashDatas",
                                   {{{"assetBundleName", "voice_zep_007_o"},
                                     {"assetBundleHash", "h_voice_zep_007_o"},
                                     {"assetBundleSize", std::filesystem::file_size(voices)},
                                     {"download", false}}}}};
        std::ofstream(content.File("android/AssetVersion.json")) << list.dump();
        auto standins = standin::Standins::Start({.contentDir = content.Path()});
        standins->Game().On("login", [](const nlohmann::json&) {
            return nlohmann::json{{"token", "token-bench"},
                                  {"userData", {{"memberId", 7}, {"isEndTutorialGacha", true}}}};
        });
        return standins;
    }();
    return *world;
}

// A player made before, whose url table names the world's content server.
void KnownPlayer(standin::Standins& world) {
    auto& urls = morvane::MasterData::Instance().mstUrlList;
    if (!urls) urls = std::make_unique<morvane::MstUrlList>();
    urls->ParseJSON(morvane::JSONObject::Create(R"({"mstUrlList":[{"urlType":100,"url":")" +
                                                world.ClientSettings().value("contentBase", "") + R"("}]})")
                        .get());
    GameData& game = GameData::Instance();
    game.deviceKey = "dk-0123456789";
    game.userId = 901;
    game.token.clear();
}

void BM_ColdStartToTitle(benchmark::State& state) {
    standin::Standins& world = World();
    for (auto _ : state) {
        Client client(world);
        // The splash holds its pictures for their time; the title's first frame is drawn in the frame
        // after the menu scene is built.
        client.harness.StepUntil([] { return TitleScene::Instance() && TitleScene::Instance()->isInited; },
                                 30);
        client.harness.Step();
        benchmark::DoNotOptimize(client.software.Target().Pixels().data());
    }
}
BENCHMARK(BM_ColdStartToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TapOnTitleToHome(benchmark::State& state) {
    standin::Standins& world = World();
    for (auto _ : state) {
        state.PauseTiming();
        Client client(world);
        KnownPlayer(world);  // after the client has handed the data folder to the session state
        client.harness.StepUntil([] { return TitleScene::Instance() && TitleScene::Instance()->isInited; },
                                 30);
        client.harness.Step();
        state.ResumeTiming();
        TitleScene::Instance()->title->OnTouchTitle();
        client.harness.StepUntil([] { return TitleScene::Instance()->scene == TitleScene::HOME; }, 30);
        client.harness.Step();
    }
}
BENCHMARK(BM_TapOnTitleToHome)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
