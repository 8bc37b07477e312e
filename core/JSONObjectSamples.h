#pragma once

#include <string>

#include "platform/runtime/Random.h"

// Generated documents shaped like the client's traffic, for the JSON benchmarks and tests.
namespace morvane::JSONObjectSamples {

// One master-table record as the server sends it: ids, Japanese texts escaped as \u, flags, a float.
inline void AppendCardRecord(platform::Random& random, int id, std::string& out) {
    static const char* const kNames[] = {"\\u9EBB\\u96C0", "\\u30A2\\u30A4\\u30C9\\u30EB", "\\u661F",
                                         "\\u6D77"};
    out += R"({"cardId":)" + std::to_string(10000 + id) + R"(,"cardName":")" + kNames[random.Range(0, 4)] +
           " No." + std::to_string(id) + R"(","memberId":)" + std::to_string(random.Range(1, 53)) +
           R"(,"costumeId":)" + std::to_string(random.Range(1, 400)) + R"(,"rarityType":)" +
           std::to_string(random.Range(1, 6)) +
           R"(,"levelUpType":2,"beforeEvolveCardId":0,"maxLevel":60,)"
           R"("superBoostPctg":2500,"baseSuicidePctg":)" +
           std::to_string(random.Range(100, 3000)) +
           R"(,"superBoostPeriod":"2027/01/01 00:00","sucidePeriod":"","takingWay":"gacha \"limited\"",)"
           R"("seasonId":3,"isBirthdayCard":false,"isSuperBoostCard":true,"rate":0.25})";
}

// A getMasterData reply of at least `bytes`: a few tables of flat records.
inline std::string MasterTable(size_t bytes, uint64_t seed = 52) {
    platform::Random random(seed);
    std::string out = R"({"resultCode":0,"masterVerList":[{"tableName":"mstIdolCardList","version":12}],)"
                      R"("masterDataInfo":{"mstIdolCardList":[)";
    for (int i = 0; out.size() < bytes; ++i) {
        if (i) out += ',';
        AppendCardRecord(random, i, out);
    }
    out += "]}}";
    return out;
}

// A reply of at least `bytes` nested `depth` objects deep: each level holds a few records and the next
// level under "child".
inline std::string NestedReply(size_t bytes, int depth, uint64_t seed = 53) {
    platform::Random random(seed);
    const size_t perLevel = bytes / static_cast<size_t>(depth);
    std::string out;
    int id = 0;
    for (int level = 0; level < depth; ++level) {
        const size_t levelStart = out.size();
        out += R"({"depth":)" + std::to_string(level) + R"(,"userName":"\u5C71\u7530","items":[)";
        for (int k = 0; out.size() - levelStart < perLevel; ++k) {
            if (k) out += ',';
            AppendCardRecord(random, id++, out);
        }
        out += R"(],"child":)";
    }
    out += "null";
    out.append(static_cast<size_t>(depth), '}');
    return out;
}

}  // namespace morvane::JSONObjectSamples
