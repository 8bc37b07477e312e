// Old Maid: one whole offline match through the referee and the controller, invariants checked.
#include <benchmark/benchmark.h>

#include "babanuki/model/OfflineMatch.h"

namespace {

void BM_BabanukiOfflineMatch(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        morvane::babanuki::OfflineMatch match(seed++);
        benchmark::DoNotOptimize(match.Play());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BabanukiOfflineMatch);

}  // namespace

BENCHMARK_MAIN();
