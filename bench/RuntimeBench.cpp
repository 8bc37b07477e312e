/*
 * Measures two costs of the runtime: calling the per-frame method across a large object tree, and
 * starting and resuming many coroutines. Each bench runs one frame before its timed loop, so the
 * first frame of newly added objects is not counted.
 */
#include <benchmark/benchmark.h>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

namespace {

class Ticker : public platform::SceneObject {
public:
    long ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

// One frame of a scene with 10,000 active objects that each override OnFrame.
void BM_FrameWithTenThousandObjects(benchmark::State& state) {
    platform::Runtime runtime(std::make_unique<platform::ManualClock>());
    auto& root = runtime.SceneRoot();
    // 100 groups with 99 children each make 100 + 9,900 = 10,000 objects, the number the item
    // count below relies on.
    for (int i = 0; i < 100; ++i) {
        auto* group = root.AddChild<Ticker>();
        for (int j = 0; j < 99; ++j) group->AddChild<Ticker>();
    }
    runtime.Frame();
    for (auto _ : state) runtime.Frame();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWithTenThousandObjects)->Unit(benchmark::kMicrosecond);

// Suspends once, so each routine costs a start, a wait and a resume.
platform::Routine TwoSteps() {
    co_await platform::NextFrame();
}

// Starting 10,000 routines and running them to their end (two frames).
void BM_TenThousandRoutines(benchmark::State& state) {
    platform::Runtime runtime(std::make_unique<platform::ManualClock>());
    auto* owner = runtime.SceneRoot().AddChild<platform::SceneObject>();
    runtime.Frame();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) owner->StartRoutine(TwoSteps());
        runtime.Frame();
        benchmark::DoNotOptimize(owner->RunningRoutineCount());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
