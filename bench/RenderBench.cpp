/*
 * Times drawing a crowded screen with the software renderer, and opening a content bundle from
 * disk and reading its assets. The drawing bench builds its scene once, runs a single runtime
 * frame and then repeats the render call alone, so scene building and per-frame logic stay out of
 * the result. The bundle bench writes a temporary file first, loads and unloads it in each
 * iteration, and removes it at the end. Both use fixed seeds, so runs work on the same data.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/content/ContentBundle.h"
#include "platform/render/MeshObject.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Clock.h"
#include "platform/sdl/SdlFont.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Fills an opaque picture with a repeatable pattern: the top byte is 0xff and the lower 24 bits
// come from unsigned arithmetic that wraps. With seed 1, pixel 0 is 0xff3779b1 and pixel 1 is
// 0xff3817e8. Because the pictures have no transparency of their own, blending comes from the
// alpha set on the panels.
std::shared_ptr<platform::Texture> Picture(int w, int h, uint32_t seed) {
    auto tex = std::make_shared<platform::Texture>("p", w, h);
    for (int i = 0; i < w * h; ++i)
        tex->Pixels()[i] = 0xff000000u | ((seed * 2654435761u + i * 40503u) & 0xffffffu);
    return tex;
}

// A busy screen: 136 tiles on the table (boxes through the orthographic camera) under a canvas of 500
// widgets: 100 panels, each with three icons and a label, some of them half transparent.
void BM_BusyFrame(benchmark::State& state) {
    platform::Runtime runtime(std::make_unique<platform::ManualClock>());
    platform::UiSystem ui(runtime);
    ui.SetScreen({kWidth, kHeight, {0, 0, kWidth, kHeight}});
    auto* camera = runtime.SceneRoot().AddChild<platform::Camera>("Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->orthographicSize = 8;
    auto tileMaterial = std::make_shared<platform::Material>();
    tileMaterial->SetTexture("_MainTex", Picture(96, 128, 1));
    // Five sides of the box sample a small corner of the picture and the last one shows all of it.
    const platform::Rect2 face{0, 0, 1, 1}, edge{0, 0, 0.05f, 0.05f};
    for (int i = 0; i < 136; ++i) {
        auto* tile = runtime.SceneRoot().AddChild<platform::MeshObject>("Tile");
        tile->mesh = platform::Mesh::Box({0.6f, 0.8f, 0.4f}, {edge, edge, edge, edge, edge, face});
        tile->material = tileMaterial;
        // Fourteen tiles to a row: tile 15 is in column 1 of row 1, at x -3.58 and y -4.8. The 136
        // tiles make nine full rows and a tenth of ten tiles.
        tile->SetLocalPosition(
            {-4.2f + 0.62f * static_cast<float>(i % 14), -6 + 1.2f * static_cast<float>(i / 14), 0});
        tile->SetLocalRotation({-30, 0, 0});
    }
    auto* canvas = runtime.SceneRoot().AddChild<platform::Canvas>("Canvas");
    auto panelSprite = platform::Sprite::Whole(Picture(48, 48, 2));
    // A border of 12 on each side of the 48 by 48 picture leaves a middle of 24 by 24 for the
    // sliced type to stretch over the 500 by 160 panel.
    for (float& b : panelSprite->border) b = 12;
    auto icon = platform::Sprite::Whole(Picture(64, 64, 3));
    for (int p = 0; p < 100; ++p) {
        auto* panel = canvas->AddChild<platform::Image>("Panel");
        panel->SetSprite(panelSprite);
        panel->type = platform::Image::Type::Sliced;
        // The parity of p picks the column and p / 10 the row: panel 23 is at x 270, y -540. Each
        // block of ten panels shares one row, so five lie on top of each other at each of the 20
        // places, which adds overdraw.
        panel->Rect().anchoredPosition = {-270.0f + 540 * static_cast<float>(p % 2),
                                          -900.0f + 180 * static_cast<float>(p / 10)};
        panel->Rect().sizeDelta = {500, 160};
        // Panels 0, 3, 6 and so on up to 99 are translucent, 34 of the 100, so the renderer has to
        // blend as well as copy.
        panel->SetAlpha(p % 3 == 0 ? 0.6f : 1);
        for (int k = 0; k < 3; ++k) {
            auto* image = panel->AddChild<platform::Image>("Icon");
            image->SetSprite(icon);
            image->Rect().anchoredPosition = {-160.0f + 80 * static_cast<float>(k), 0};
            image->Rect().sizeDelta = {64, 64};
        }
        auto* label = panel->AddChild<platform::Text>("Label", "点数 12000");
        label->Rect().anchoredPosition = {120, 0};
        label->Rect().sizeDelta = {240, 60};
        label->fontSize = 40;
    }
    auto font = platform::SdlFont::Open(platform::SdlFont::DefaultFontPath());
    platform::SoftwareRenderer renderer;
    platform::SceneRenderer scene(runtime, renderer, font.get());
    // Lets the newly added objects go through one frame before rendering is timed; the loop does
    // not step the runtime again.
    runtime.Frame();
    for (auto _ : state) {
        scene.Render(kWidth, kHeight);
        benchmark::DoNotOptimize(renderer.Target().Pixels().data());
    }
    // Figures of the last render, not sums. The scene does not change in the loop, so they
    // describe each frame.
    state.counters["drawCalls"] = static_cast<double>(scene.LastFrame().drawCalls);
    state.counters["triangles"] = static_cast<double>(scene.LastFrame().triangles);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// Opening a bundle of 10 MiB (ten 1 MiB data files) and reading every asset.
void BM_LoadTenMebibyteBundle(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "zep52-bench-10mib.bundle";
    std::vector<platform::ContentBundle::Entry> entries;
    std::vector<std::vector<uint8_t>> files;
    std::mt19937 random(7);
    // Entry and contents are pushed in the same pass, so both lists keep the same order and entry
    // i goes with file i. The generator's fixed seed gives the same bytes in each run.
    for (int i = 0; i < 10; ++i) {
        entries.push_back({"blob" + std::to_string(i),
                           platform::AssetType::Data,
                           "blob" + std::to_string(i) + ".bin",
                           {0, 0, 0, 0},
                           {0.5f, 0.5f},
                           100});
        std::vector<uint8_t> bytes(1 << 20);
        for (auto& b : bytes) b = static_cast<uint8_t>(random());
        files.push_back(std::move(bytes));
    }
    if (!platform::WriteContentBundle(path, entries, files)) {
        state.SkipWithError("cannot write the bundle");
        return;
    }
    for (auto _ : state) {
        auto bundle = platform::ContentBundle::LoadFromFile(path);
        size_t total = 0;
        // Adding up the sizes uses the result of each load; the total is 10,485,760 bytes.
        for (const auto& e : entries)
            total += bundle->LoadAsset(e.name, platform::AssetType::Data)->bytes.size();
        benchmark::DoNotOptimize(total);
        // Unloads the bundle with its assets, so the next iteration has to load them again.
        bundle->Unload(true);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadTenMebibyteBundle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
