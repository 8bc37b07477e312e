// JSON parse and print of a master-table reply of about 1 MiB, side by side with nlohmann/json on the
// same text (nlohmann/json is used here only, as the yardstick).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "core/JSONObject.h"
#include "platform/runtime/Random.h"

namespace {

// A reply shaped like getMasterData: a few tables of flat records with ids, Japanese texts (escaped as
// the server sends them), flags and the odd float, about 1 MiB in all.
const std::string& MasterTableText() {
    static const std::string text = [] {
        platform::Random random(52);
        const char* kana[] = {"\\u9EBB\\u96C0", "\\u30A2\\u30A4\\u30C9\\u30EB", "\\u661F", "\\u6D77"};
        std::string out = R"({"resultCode":0,"masterVerList":[{"tableName":"mstIdolCardList","version":12}],)"
                          R"("masterDataInfo":{"mstIdolCardList":[)";
        for (int i = 0; out.size() < 1024 * 1024; ++i) {
            if (i) out += ',';
            out +=
                R"({"cardId":)" + std::to_string(10000 + i) + R"(,"cardName":")" + kana[random.Range(0, 4)] +
                " No." + std::to_string(i) + R"(","memberId":)" + std::to_string(random.Range(1, 53)) +
                R"(,"costumeId":)" + std::to_string(random.Range(1, 400)) + R"(,"rarityType":)" +
                std::to_string(random.Range(1, 6)) +
                R"(,"levelUpType":2,"beforeEvolveCardId":0,"maxLevel":60,)"
                R"("superBoostPctg":2500,"baseSuicidePctg":)" +
                std::to_string(random.Range(100, 3000)) +
                R"(,"superBoostPeriod":"2027/01/01 00:00","sucidePeriod":"","takingWay":"gacha \"limited\"",)"
                R"("seasonId":3,"isBirthdayCard":false,"isSuperBoostCard":true,"rate":0.25})";
        }
        out += "]}}";
        return out;
    }();
    return text;
}

void BM_JSONObject_Create(benchmark::State& state) {
    const std::string& text = MasterTableText();
    for (auto _ : state) {
        auto jo = morvane::JSONObject::Create(text);
        benchmark::DoNotOptimize(jo);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Nlohmann_Parse(benchmark::State& state) {
    const std::string& text = MasterTableText();
    for (auto _ : state) {
        auto jo = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(jo);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_JSONObject_ToString(benchmark::State& state) {
    auto jo = morvane::JSONObject::Create(MasterTableText());
    for (auto _ : state) {
        std::string out = jo->ToString();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MasterTableText().size()));
}

void BM_Nlohmann_Dump(benchmark::State& state) {
    // ensure_ascii escapes the Japanese text as \u, as the client's printer does.
    auto jo = nlohmann::json::parse(MasterTableText());
    for (auto _ : state) {
        std::string out = jo.dump(-1, ' ', true);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MasterTableText().size()));
}

BENCHMARK(BM_JSONObject_Create)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONObject_ToString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_Dump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
