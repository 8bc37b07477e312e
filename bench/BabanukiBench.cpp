// Old Maid: one whole offline match through the referee and the controller with its invariants checked,
// and one busy frame of the table (the cards in four hands and on the field, four plates, a cut-in) on
// the software renderer at 540 x 960.
#include <benchmark/benchmark.h>

#include <map>

#include "babanuki/model/Game.h"
#include "babanuki/model/OfflineMatch.h"
#include "babanuki/scene/BabanukiScene.h"
#include "babanuki/scene/BabanukiSceneLayout.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/FxView.h"
#include "core/GameData.h"
#include "core/TestSettings.h"
#include "platform/content/PackagedResources.h"
#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/testing/UiHarness.h"

namespace {

using namespace morvane::babanuki;

// Every iteration plays a new seed, so the time is an average over different matches. The seeds
// start from 1 at each call, which keeps the runs comparable.
void BM_BabanukiOfflineMatch(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        OfflineMatch match(seed++);
        benchmark::DoNotOptimize(match.Play());
    }
    // One item is one match, so the report also gives matches per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BabanukiOfflineMatch);

// Builds the lookup from card code to picture: 101 to 113 for card_s1 to card_s13, 201 to 213 for
// card_h1 to card_h13, and 500 for the joker. Code 212, for example, gives card_h12. The outline
// stays null, which SetPictures accepts.
std::shared_ptr<const TrumpCard::Pictures> CardPictures() {
    const platform::PackagedResources resources(ZEP52_RESOURCES_DIR);
    auto load = [&](const std::string& name) -> std::shared_ptr<platform::Texture> {
        const auto bytes = resources.Load("defalut/" + name + ".png");
        // A picture that is not found becomes a null texture instead of ending the benchmark.
        return bytes ? platform::DecodePicture(*bytes, name) : nullptr;
    };
    std::map<int32_t, std::shared_ptr<platform::Texture>> faces;
    for (int32_t n = 1; n <= 13; ++n) {
        faces[100 + n] = load("card_s" + std::to_string(n));
        faces[200 + n] = load("card_h" + std::to_string(n));
    }
    faces[500] = load("card_joker");
    auto pictures = std::make_shared<TrumpCard::Pictures>();
    // The map is captured by value because the function outlives this scope. An unknown code gives
    // null.
    pictures->face = [faces](int32_t id) {
        const auto it = faces.find(id);
        return it == faces.end() ? nullptr : it->second;
    };
    pictures->back = load("card_back");
    return pictures;
}

void BM_BabanukiTableFrame(benchmark::State& state) {
    constexpr int kWidth = 540, kHeight = 960;
    morvane::testing::ScratchDataFolder data;
    platform::testing::UiHarness h(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}});
    auto font = platform::SdlFont::Open(platform::SdlFont::DefaultFontPath());
    // Declared after the font it refers to, so it is destroyed first.
    std::unique_ptr<platform::FontRasterizerMetrics> metrics;
    // Without a font the default metrics stay in place and the renderer is given a null font.
    if (font) {
        metrics = std::make_unique<platform::FontRasterizerMetrics>(*font);
        platform::FontMetrics::SetDefault(metrics.get());
    }
    platform::SoftwareRenderer software;
    platform::SceneRenderer renderer(h.GetRuntime(), software, font.get());

    morvane::GameData::Instance().gameTransactionId = 1;
    Game& game = Game::Instance();
    // Game is shared by the whole process, so it is cleared before the four seats are filled, and
    // filled before the scene is built.
    game.Clear();
    game.myPlayerIndex = 0;
    for (int32_t i = 0; i < 4; ++i) {
        game.players[i] = std::make_shared<Player>(i);
        game.players[i]->playerName = "プレイヤー" + std::to_string(i + 1);
    }
    h.LoadScene("babanuki", [](platform::SceneObject& root) { BuildBabanukiScene(root, CardPictures()); });
    // The wait ends after 1200 steps at the latest, so the setup cannot hang.
    BabanukiScene* scene = BabanukiScene::Instance();
    // Past the first-player roulette and the deal, to the first turn.
    for (int i = 0; i < 60 * 20 && !(scene->phase == BabanukiScene::PHASE::PLAY && scene->turn()); ++i)
        h.Step();
    // Started before the timing so that the first measured frame already has the cut-in, and again
    // after each frame so that it does not run out however many iterations follow.
    scene->fxView->ShowCutinAgari();
    for (auto _ : state) {
        h.Step();
        renderer.Render(kWidth, kHeight);
        scene->fxView->ShowCutinAgari();
    }
    // The metrics object dies with this function, so the global default must stop pointing to it
    // first.
    platform::FontMetrics::SetDefault(nullptr);
}
BENCHMARK(BM_BabanukiTableFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
