// A whole hand through the round controller: the deal of a shuffled wall, every seat played by the
// scripted policy of the rules tests (wins, kans, riichi, dragon pons, discards), to the hand's end.
#include <benchmark/benchmark.h>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/testing/ScriptedTable.h"

namespace {

using morvane::mahjong::MJLogicSys;
using morvane::mahjong::test::ScriptedTable;

void BM_ScriptedHand(benchmark::State& state) {
    ScriptedTable table;
    uint64_t seed = 1;
    for (auto _ : state) {
        // Every hand starts from the same counters, so the figure is one hand, not a growing match.
        MJLogicSys::OYA = 0;
        MJLogicSys::KYOKU = 0;
        MJLogicSys::honba = 0;
        MJLogicSys::taku_ree = 0;
        for (int seat = 0; seat < 4; ++seat) MJLogicSys::STATUS_SCORE[seat] = 25000;
        benchmark::DoNotOptimize(table.PlayRandomHand(seed++));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptedHand);

}  // namespace

BENCHMARK_MAIN();
