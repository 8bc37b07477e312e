// JSON parse and print side by side with nlohmann/json, RapidJSON and simdjson on the same texts: a
// master-table reply of about 1 MiB, and a reply of the same size nested 500 objects deep. The three
// libraries are used here only, as yardsticks; the client never links them.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/JSONObject.h"
#include "core/JSONObjectSamples.h"

namespace {

constexpr size_t kSize = 1024 * 1024;
constexpr int kDeep = 500;

const std::string& Text(int which) {
    static const std::string flat = morvane::JSONObjectSamples::MasterTable(kSize);
    static const std::string deep = morvane::JSONObjectSamples::NestedReply(kSize, kDeep);
    return which == 0 ? flat : deep;
}

void SetLabel(benchmark::State& state, const std::string& text) {
    state.SetLabel(state.range(0) == 0 ? "flat" : "500 deep");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Each parse builds and drops a whole tree, as the client does with a reply.
void BM_Parse_JSONObject(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto value = morvane::JSONObject::Create(text);
        benchmark::DoNotOptimize(value.get());
    }
    SetLabel(state, text);
}

void BM_Parse_Nlohmann(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    SetLabel(state, text);
}

void BM_Parse_RapidJSON(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document value;
        value.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(value.HasParseError());
    }
    SetLabel(state, text);
}

// simdjson as meant to be used: one parser reused, the text padded once.
void BM_Parse_Simdjson(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto value = parser.parse(padded);
        benchmark::DoNotOptimize(value.error());
    }
    SetLabel(state, text);
}

// Printing escapes every character outside ASCII as \u in all of them but simdjson, which has no such
// mode and prints UTF-8 as is.
void BM_Print_JSONObject(benchmark::State& state) {
    const std::string& text = Text(0);
    auto value = morvane::JSONObject::Create(text);
    for (auto _ : state) {
        std::string out = value->ToString();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Print_Nlohmann(benchmark::State& state) {
    const std::string& text = Text(0);
    auto value = nlohmann::json::parse(text);
    for (auto _ : state) {
        std::string out = value.dump(-1, ' ', true);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Print_RapidJSON(benchmark::State& state) {
    const std::string& text = Text(0);
    rapidjson::Document value;
    value.Parse(text.data(), text.size());
    for (auto _ : state) {
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(out);
        value.Accept(writer);
        benchmark::DoNotOptimize(out.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Print_Simdjson(benchmark::State& state) {
    const std::string& text = Text(0);
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    simdjson::dom::element value = parser.parse(padded).value_unsafe();
    for (auto _ : state) {
        std::string out = simdjson::to_string(value);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_Parse_JSONObject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Nlohmann)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_RapidJSON)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Simdjson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Print_JSONObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Print_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Print_RapidJSON)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Print_Simdjson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
