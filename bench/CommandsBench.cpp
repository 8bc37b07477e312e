// Reading one getGameRanking reply with every list it can carry: two player rankings of 100 + 21
// entries per period, the member rankings and the requestable rankings.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/JSONObject.h"
#include "core/Utility.h"
#include "core/protocol/getGameRanking.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ScratchFolder.h"

namespace {

std::string N(int64_t value) {
    return std::to_string(value);
}

// Entries run from rank `first` to first + count - 1, and a count of zero gives "[]". User id and
// points both follow the rank, so points fall steadily: rank 1 is user 100001 with 8999963 points,
// rank 2010 is user 102010 with 8925630.
std::string PlayerEntries(int first, int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += R"({"ranking":)" + N(first + i) + R"(,"userId":)" + N(100000 + first + i) +
               R"(,"playerName":"\u30D7\u30EC\u30A4\u30E4\u30FC)" + N(i) +
               R"(","userType":1,"iconId":3,"syogoId":4,"syogoCnt":5,"memberId":7,"point":)" +
               N(9000000 - 37 * (first + i)) + "}";
    }
    return out + "]";
}

// The two lists cover ranks 1 to 100 and 1990 to 2010, so no rank or user id occurs in both.
std::string PlayerRanking(int pointType) {
    return R"({"pointType":)" + N(pointType) + R"(,"top100List":)" + PlayerEntries(1, 100) +
           R"(,"containsOwnList":)" + PlayerEntries(1990, 21) + "}";
}

// `extra` is pasted in as it stands, between a comma and the closing brace, so it must hold at
// least one complete "key":value pair with no comma at either end. The last entry, i = 51, gets
// 500000 - 51 * 911 = 453539 points.
std::string MemberEntries(const char* extra) {
    std::string out = "[";
    for (int i = 0; i < 52; ++i) {
        if (i) out += ',';
        out += R"({"ranking":)" + N(i + 1) + R"(,"memberId":)" + N(i + 1) + R"(,"point":)" +
               N(500000 - i * 911) + "," + extra + "}";
    }
    return out + "]";
}

const std::string& ReplyText() {
    // The lambda runs once, on the first call; later calls return the same string, so callers may
    // keep the reference.
    static const std::string text = [] {
        std::string out = R"({"resultType":0,"resultCode":0,"canRequestRankingTypeList":[)";
        for (int type : {100, 101, 200, 201, 210, 211, 220, 221, 500, 501}) {
            // Type 100 stands for "first element" here, which works because it opens the list and
            // occurs once.
            if (type != 100) out += ',';
            out += R"({"rankingType":)" + N(type) +
                   R"(,"eventName":"\u30A4\u30D9\u30F3\u30C8","openDt":"2026/05/01 - 2026/05/31",)"
                   R"("imageUrl":"https://cdn.example/r.png","isTallying":false,"withinType":1})";
        }
        // From here on each member is appended with a trailing comma, which the last step of the
        // lambda relies on.
        out += "],";
        for (const char* key : {"currentNormalRanking", "pastNormalRanking"}) {
            out += std::string("\"") + key + "\":" + PlayerRanking(2) + ",";
        }
        for (const char* key : {"currentSpecialRanking", "pastSpecialRanking"}) {
            out += std::string("\"") + key + "\":" + PlayerRanking(3) + ",";
        }
        for (const char* key : {"currentIdolRankingList", "pastIdolRankingList"}) {
            out += std::string("\"") + key + "\":" +
                   MemberEntries(R"("senbatsuType":2,"isPreSenbatsuMember":false,"isSnsMember":true)") + ",";
        }
        for (const char* key : {"currentOnlyIdolRankingList", "pastOnlyIdolRankingList",
                                "currentTgcIdolRankingList", "pastTgcIdolRankingList"}) {
            out += std::string("\"") + key + "\":" + MemberEntries(R"("isWithin":true)") + ",";
        }
        // Overwrites the comma after the last member with the brace that closes the root object. A
        // new member must therefore be added above this line and end with a comma too.
        out.back() = '}';
        return out;
    }();
    return text;
}

// Commands refresh the session state, which lives in the data folder.
void SetUpDataFolder() {
    static platform::ScratchFolder scratch;
    static bool done = false;
    // The library may call a benchmark function several times while it settles the iteration
    // count, and both benchmarks come here, so the folder is opened on the first call only.
    if (done) return;
    done = true;
    morvane::Utility::SetDataFolder(
        std::make_shared<const platform::DataFolder>(*platform::DataFolder::Open(scratch.Path() / "data")));
}

// The reply as it reaches the client: the text parsed, then read by the command.
void BM_GetGameRankingReply(benchmark::State& state) {
    SetUpDataFolder();
    for (auto _ : state) {
        morvane::protocol::getGameRanking command;
        command.Create(morvane::protocol::getGameRanking::ShowFirst, 0);
        benchmark::DoNotOptimize(command.Parse(morvane::JSONObject::Create(ReplyText())));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ReplyText().size()));
}
BENCHMARK(BM_GetGameRankingReply)->Unit(benchmark::kMicrosecond);

// The command's reading alone (a copy of the parsed reply included, since a command takes its reply).
void BM_GetGameRankingRead(benchmark::State& state) {
    SetUpDataFolder();
    // Parsed once outside the timed loop, so the gap to the benchmark above is roughly the cost of
    // parsing the text less that of one clone.
    const auto reply = morvane::JSONObject::Create(ReplyText());
    for (auto _ : state) {
        morvane::protocol::getGameRanking command;
        command.Create(morvane::protocol::getGameRanking::ShowFirst, 0);
        benchmark::DoNotOptimize(command.Parse(reply->Clone()));
    }
}
BENCHMARK(BM_GetGameRankingRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
