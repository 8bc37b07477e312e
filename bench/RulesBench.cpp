// Hand evaluation and wait search on fixed sets of random hands, with a count of heap allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/rules/YakuCounter.h"
#include "mahjong/testing/TestMatch.h"
#include "platform/runtime/Random.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation of the process passes here, so the evaluation path can be shown to make none.
// GCC pairs the inlined malloc/free of a replaced operator new/delete as mismatched; they are not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using morvane::mahjong::FuroHaiArray;
using morvane::mahjong::HaiList16;
using morvane::mahjong::MJLogicSys;
using morvane::mahjong::TehaiArray;
using morvane::mahjong::YakuCounter;

constexpr int kHands = 10000;
constexpr int kKinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                            25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};

struct Hand {
    TehaiArray tiles;  // 14 tiles, the winning one in slot 13
    bool ron;
};

// Closed complete hands (four groups and a pair, no kind more than four times), drawn from a fixed seed.
std::vector<Hand> MakeHands() {
    platform::Random random(52);
    std::vector<Hand> hands;
    while (static_cast<int>(hands.size()) < kHands) {
        int counts[64] = {};
        std::vector<int> tiles;
        auto add = [&](int k) {
            ++counts[k];
            tiles.push_back(k);
        };
        for (int g = 0; g < 4; ++g) {
            int k = kKinds[random.Range(0, 34)];
            if (random.Range(0, 3) != 0 && k < 48 && (k & 15) <= 7) {
                add(k), add(k + 1), add(k + 2);
            } else {
                add(k), add(k), add(k);
            }
        }
        int pair = kKinds[random.Range(0, 34)];
        add(pair), add(pair);
        bool ok = true;
        for (int c : counts) ok = ok && c <= 4;
        if (!ok) continue;
        int win = random.Range(0, 14);
        Hand h{};
        int j = 0;
        for (int i = 0; i < 14; ++i)
            if (i != win) h.tiles[j++] = tiles[static_cast<size_t>(i)];
        h.tiles[13] = tiles[static_cast<size_t>(win)];
        h.ron = random.Range(0, 2) == 0;
        hands.push_back(h);
    }
    return hands;
}

void Prepare() {
    MJLogicSys::ResetAll();
    // The evaluation reads the table of the current match: a fresh, empty one.
    static morvane::mahjong::test::TestMatch match;
    match.table = std::make_unique<morvane::mahjong::FieldData>();
    morvane::mahjong::Rule::Instance()->Setup();
    for (int s = 0; s < 4; ++s) MJLogicSys::WAMPAI[s] = 50;
    MJLogicSys::WAMPAI[4] = 3;
    MJLogicSys::YAKU_DATA[1].REST = 40;
    MJLogicSys::YAKU_DATA[1].REACH = 1;
}

void BM_YakuCounterCount(benchmark::State& state) {
    const std::vector<Hand> hands = MakeHands();
    Prepare();
    size_t i = 0;
    long wins = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        const Hand& h = hands[i];
        TehaiArray& row = MJLogicSys::TEHAI[1];
        row = h.tiles;
        int ronTile = 0;
        if (h.ron) {
            ronTile = row[13];
            row[13] = 0;
        }
        morvane::mahjong::AgariResult r = YakuCounter::countWithHai(ronTile, 1, false);
        wins += r.han > 0;
        benchmark::DoNotOptimize(r);
        i = (i + 1) % hands.size();
    }
    state.counters["allocs/hand"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
    state.counters["wins"] =
        benchmark::Counter(static_cast<double>(wins) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_YakuCounterCount);

void BM_CalcTempai(benchmark::State& state) {
    const std::vector<Hand> hands = MakeHands();
    Prepare();
    FuroHaiArray furo{};
    size_t i = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        TehaiArray t = hands[i].tiles;
        t[13] = 0;
        HaiList16 waits;
        benchmark::DoNotOptimize(MJLogicSys::CalcTempai(t, waits, furo, false));
        i = (i + 1) % hands.size();
    }
    state.counters["allocs/hand"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CalcTempai);

}  // namespace

BENCHMARK_MAIN();
