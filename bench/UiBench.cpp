#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace platform;

// A screen of 2,000 widgets: 20 masked list panels of 100 rows each (a row is a button with an icon
// and a label in a horizontal group, laid out by the panel's vertical group), plus a grid of icons.
struct Screen {
    Runtime runtime{std::make_unique<ManualClock>()};
    UiSystem ui{runtime};
    int widgets = 0;

    Screen() {
        auto* canvas = runtime.SceneRoot().AddChild<Canvas>("Canvas");
        for (int p = 0; p < 20; ++p) {
            auto* mask = canvas->AddChild<Mask>("Panel" + std::to_string(p));
            mask->Rect() = {{0, 0},
                            {0, 0},
                            {0, 0},
                            {static_cast<float>(p % 5) * 216, static_cast<float>(p / 5) * 480},
                            {216, 480}};
            auto* list = mask->AddChild<VerticalLayoutGroup>("List");
            list->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
            list->verticalFit = SizeFit::PreferredSize;
            list->childForceExpandHeight = false;
            widgets += 2;
            for (int r = 0; r < 32; ++r) {
                auto* row = list->AddChild<Button>("Row");
                row->layout.preferredHeight = 40;
                auto* line = row->AddChild<HorizontalLayoutGroup>("Line");
                line->Rect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
                auto* icon = line->AddChild<Image>("Icon");
                icon->layout.preferredWidth = 40;
                icon->raycastTarget = false;
                auto* label = line->AddChild<Text>("Label", "Row " + std::to_string(r));
                label->raycastTarget = false;
                widgets += 3;  // the row, its icon and its label (the line is a container)
            }
        }
        auto* grid = canvas->AddChild<GridLayoutGroup>("Grid");
        grid->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
        grid->cellSize = {54, 54};
        while (widgets < 2000) {
            grid->AddChild<Image>("Cell");
            ++widgets;
        }
        runtime.Frame();
    }
};

// A full pass: one rect of the screen moves before every pass.
void BM_LayoutPassOf2000Widgets(benchmark::State& state) {
    Screen screen;
    SceneObject* panel = screen.runtime.SceneRoot().Find("Canvas/Panel0");
    float x = 0;
    for (auto _ : state) {
        panel->Rect().anchoredPosition.x = x = 1 - x;
        screen.ui.LayoutNow();
    }
    state.counters["widgets"] = screen.widgets;
    state.SetItemsProcessed(state.iterations() * screen.widgets);
}
BENCHMARK(BM_LayoutPassOf2000Widgets)->Unit(benchmark::kMicrosecond);

// The pass over the same screen unchanged: the canvas keeps its layout.
void BM_LayoutPassOfUnchangedScreen(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) screen.ui.LayoutNow();
    state.counters["widgets"] = screen.widgets;
    state.SetItemsProcessed(state.iterations() * screen.widgets);
}
BENCHMARK(BM_LayoutPassOfUnchangedScreen)->Unit(benchmark::kMicrosecond);

void BM_HitTestOver2000Widgets(benchmark::State& state) {
    Screen screen;
    screen.ui.LayoutNow();
    // Points from the top of the screen (the grid, hit early) to the bottom panels (hit late) and
    // one where nothing is hit (the whole list is scanned).
    const Vec2 points[] = {{30, 1900}, {500, 1200}, {100, 100}, {1079, 1919}, {540, 5}};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.ui.Raycast(points[i]));
        i = (i + 1) % std::size(points);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HitTestOver2000Widgets)->Unit(benchmark::kMicrosecond);

// One frame (hooks, layout pass included) with 200 animators each playing a looping clip of four
// tracks and two events.
void BM_FrameWith200Animators(benchmark::State& state) {
    Runtime runtime(std::make_unique<ManualClock>());
    UiSystem ui(runtime);
    auto* canvas = runtime.SceneRoot().AddChild<Canvas>("Canvas");
    auto clip = std::make_shared<AnimationClip>("Loop", 1.0f, true);
    clip->Position("", {{0, {0, 0, 0}}, {0.5f, {0, 20, 0}}, {1, {0, 0, 0}}})
        .Scale("", {{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1}}, {1, {1, 1, 1}}})
        .Alpha("Glow", {{0, 0}, {1, 1}})
        .Rotation("Glow", {{0, {0, 0, 0}}, {1, {0, 0, 360}}})
        .AddEvent(0.25f, "Beat")
        .AddEvent(0.75f, "Beat");
    long beats = 0;
    for (int i = 0; i < 200; ++i) {
        auto* owner = canvas->AddChild<Image>("Item");
        owner->AddChild<Image>("Glow");
        auto* animator = owner->AddChild<Animator>("Animator");
        animator->AddState("Loop", clip);
        animator->SetEventHandler("Beat", [&beats](const AnimationEvent&) { ++beats; });
    }
    runtime.Frame();
    for (auto _ : state) runtime.Frame();
    benchmark::DoNotOptimize(beats);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith200Animators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
