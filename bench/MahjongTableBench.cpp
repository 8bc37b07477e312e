// One frame of the mahjong table in the middle of a single-play hand (four hands, ponds, the centre
// plate with every seat's stamp and five lit glow sticks, and the buttons) on the software renderer, and
// the same frame when the table is drawn anew after a discard.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "core/protocol/beginSingleGame.h"
#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/MahjongSceneLayout.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/TableView.h"
#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/PackagedPicture.h"
#include "platform/sdl/SdlFont.h"
#include "platform/testing/UiHarness.h"

namespace morvane {
namespace {

constexpr int kWidth = 540, kHeight = 960;

mahjong::TilePictures Pictures() {
    mahjong::TilePictures pictures;
    pictures.load = [](const std::string& name) {
        return platform::testing::PackagedPicture(ZEP52_RESOURCES_DIR, name);
    };
    return pictures;
}

// Plays the match until the local seat's tenth offering: the ponds have grown by then.
void TableFrame(benchmark::State& state, bool render) {
    testing::ScratchDataFolder data;
    platform::testing::UiHarness h(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}});
    auto font = platform::SdlFont::Open(platform::SdlFont::DefaultFontPath());
    std::unique_ptr<platform::FontRasterizerMetrics> metrics;
    if (font) {
        metrics = std::make_unique<platform::FontRasterizerMetrics>(*font);
        platform::FontMetrics::SetDefault(metrics.get());
    }
    platform::SoftwareRenderer software;
    platform::SceneRenderer renderer(h.GetRuntime(), software, font.get());
    GameData::Instance().gameTransactionId = 1;
    protocol::beginSingleGame reply;
    for (int i = 0; i < 4; ++i) {
        protocol::beginSingleGame::Seat seat;
        seat.playerId = i == 0 ? 0 : 10 + i;
        seat.playerName = "プレイヤー" + std::to_string(i + 1);
        seat.point = 25000;
        reply.seatList.push_back(seat);
    }
    mahjong::Game::Instance().InitSinglePlay(reply);
    h.GetRuntime().GetRandom().Seed(3);
    h.LoadScene("mahjong", [](platform::SceneObject& root) { BuildMahjongScene(root, Pictures()); });
    MahjongScene* scene = MahjongScene::Instance();
    for (int offers = 0, i = 0; i < 60 * 300 && offers < 10; ++i) {
        if (const mahjong::TurnOffer* offer = scene->offer(); offer && offer->selectDiscard) {
            ++offers;
            if (offers < 10) scene->OnSelectSutehai(13);
        } else if (offer && offer->pass) {
            scene->OnButtonPass();
        }
        h.Step();
    }
    mahjong::IngameAssets::Instance()->spriteShutampDefault =
        platform::testing::PackagedPicture(ZEP52_RESOURCES_DIR, "icon_shutamp_dummy");
    mahjong::CenterPlate& plate = *scene->tableView->centerPlate;
    for (int seat = 0; seat < 4; ++seat) plate.ShakeCyalume(seat, {501, 503, 505, 507, 509});
    int frame = 0;
    for (auto _ : state) {
        // Each seat's stamp is kept up (a stamp stays 2 s).
        if (frame++ % 60 == 0) {
            for (int seat = 0; seat < 4; ++seat) plate.ShowShutamp(seat, 1);
        }
        h.Step();
        if (render) renderer.Render(kWidth, kHeight);
    }
    platform::FontMetrics::SetDefault(nullptr);
}

void BM_MahjongTableFrame(benchmark::State& state) {
    TableFrame(state, true);
}
BENCHMARK(BM_MahjongTableFrame)->Unit(benchmark::kMillisecond);

void BM_MahjongTableLogicAndLayout(benchmark::State& state) {
    TableFrame(state, false);
}
BENCHMARK(BM_MahjongTableLogicAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane

BENCHMARK_MAIN();
