// The computer players: shanten over random hands, a computer seat's whole turn and call decisions on
// random deals, and whole offline matches between computer seats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "mahjong/cpu/ThinkLogic.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"
#include "mahjong/testing/OfflineMatch.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/SilentSeatActions.h"
#include "platform/runtime/Random.h"

namespace {

using namespace morvane;
using namespace morvane::mahjong;
using S = MJLogicSys;
using test::OfflineTable;
using test::RecordingScene;
using test::SilentSeatActions;

constexpr int kHands = 100000;

std::vector<TehaiArray> RandomHands() {
    std::vector<int> wall;
    for (int base : {0, 16, 32}) {
        for (int n = 1; n <= 9; ++n) wall.insert(wall.end(), 4, base + n);
    }
    for (int h = 49; h <= 55; ++h) wall.insert(wall.end(), 4, h);
    platform::Random random(2026);
    std::vector<TehaiArray> hands(kHands);
    for (TehaiArray& hand : hands) {
        for (int i = 0; i < 14; ++i)
            std::swap(wall[static_cast<size_t>(i)], wall[static_cast<size_t>(random.Range(i, 136))]);
        for (int i = 0; i < 14; ++i) hand[i] = wall[static_cast<size_t>(i)];
    }
    return hands;
}

void BM_CalcSyanten(benchmark::State& state) {
    const std::vector<TehaiArray> hands = RandomHands();
    ThinkLogic logic;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(logic.CalcSyanten(hands[i]));
        if (++i == hands.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcSyanten);

// The branch-and-bound search the shanten tables are read from, on the same hands.
void BM_CalcSyantenBySearch(benchmark::State& state) {
    const std::vector<TehaiArray> hands = RandomHands();
    ThinkLogic logic;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(logic.CalcSyantenBySearch(hands[i]));
        if (++i == hands.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcSyantenBySearch);

// Random deals: the dealer (a computer seat) thinks its first turn; the next seat answers its discard.
struct Deal {
    MJArray<TehaiArray, 4> tehai;
    MJArray<HaiCountArray, 4> haiCount;
    MJArray<HaiList16, 4> agari;
    WampaiArray wampai;
    int oya;
};

struct Table {
    // The seats' actions go nowhere: a decision is measured, not its effect.
    SilentSeatActions input;
    platform::Random random{7};
    OfflineTable table{&input, {.wallRandom = &random, .cpuRandom = &random}};
    RecordingScene& scene = table.scene;
    std::vector<Deal> deals;

    Table() {
        for (int d = 0; d < 64; ++d) {
            S::OYA = 1 + d % 3;
            table.field().Haipai();
            table.field().lastOya = S::OYA;
            deals.push_back({S::TEHAI, S::HAI_COUNT, S::AGARI_HAI, S::WAMPAI, S::OYA});
        }
    }
    void Load(const Deal& d) {
        S::TEHAI = d.tehai;
        S::HAI_COUNT = d.haiCount;
        S::AGARI_HAI = d.agari;
        S::WAMPAI = d.wampai;
        S::OYA = S::WHO = d.oya;
        table.field().lastOya = d.oya;
    }
};

void BM_TurnDecision(benchmark::State& state) {
    Table table;
    FieldData& field = table.table.field();
    size_t i = 0;
    for (auto _ : state) {
        const Deal& d = table.deals[i];
        table.Load(d);
        field.player(d.oya)->TebanThink(&table.scene.gameController, false);
        benchmark::DoNotOptimize(field.player(d.oya)->ack);
        if (++i == table.deals.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TurnDecision);

void BM_CallDecision(benchmark::State& state) {
    Table table;
    FieldData& field = table.table.field();
    size_t i = 0;
    for (auto _ : state) {
        const Deal& d = table.deals[i];
        table.Load(d);
        // The seat after the dealer is offered a tile it can call: the kind of its first pair, else of its
        // first tile (a chi or nothing).
        const int who = (d.oya + 1) % 4;
        const TehaiArray& hand = d.tehai[who];
        int offer = hand[0];
        for (int s = 0; s + 1 < 13; ++s) {
            if (MahjongConst::Kind(hand[s]) == MahjongConst::Kind(hand[s + 1])) {
                offer = hand[s];
                break;
            }
        }
        field.ronTargetHai = MahjongConst::Kind(offer);
        field.SetLastPlayerIndex(d.oya);
        for (auto& yaku : S::YAKU_DATA) yaku.REST = Yama::Instance().Rest();
        benchmark::DoNotOptimize(field.player(who)->FuroThink(&table.scene.gameController));
        if (++i == table.deals.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallDecision);

void BM_OfflineMatch(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        OfflineMatch match(seed++);
        benchmark::DoNotOptimize(match.Play());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfflineMatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
