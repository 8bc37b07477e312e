/*
 * Turns the Record of a finished mahjong match into the report sent to the server. Create adds the
 * transaction id and retry flag, then the four seat points, the counters from a table, and two
 * lists of id and count pairs. It stops at the first of these fields that cannot be added and
 * returns false, which leaves joRequest partly filled, so such a request must not be sent.
 */
#include "core/protocol/endSingleGame.h"

#include <iterator>
#include <memory>

#include "core/protocol/RequestFields.h"
#include "mahjong/match/state/Record.h"

namespace morvane::protocol {

namespace {

// The play-record counters of the report, in wire order; each key is the name of its field.
struct Counter {
    const char* key;
    // A pointer to member, so one table serves whichever Record is passed to Create.
    int32_t mahjong::Record::*field;
};
// A new counter needs a row here and a new total in the assertion below; the loop in Create picks
// it up by itself.
constexpr Counter kCounters[] = {
    {"kyokuCnt", &mahjong::Record::kyokuCnt},
    {"reachAgariCnt", &mahjong::Record::reachAgariCnt},
    {"tsumoAgariCnt", &mahjong::Record::tsumoAgariCnt},
    {"ronAgariCnt", &mahjong::Record::ronAgariCnt},
    {"agariDoraCnt", &mahjong::Record::agariDoraCnt},
    {"agariHanCnt", &mahjong::Record::agariHanCnt},
    {"agariJunmeCnt", &mahjong::Record::agariJunmeCnt},
    {"houjuCnt", &mahjong::Record::houjuCnt},
    {"rearchCnt", &mahjong::Record::rearchCnt},
    {"tobiCnt", &mahjong::Record::tobiCnt},
    {"furoCnt", &mahjong::Record::furoCnt},
    {"ryukokuCnt", &mahjong::Record::ryukokuCnt},
    {"maxDoraCnt", &mahjong::Record::maxDoraCnt},
    {"renchanCnt", &mahjong::Record::renchanCnt},
    {"machihaiCnt", &mahjong::Record::machihaiCnt},
    {"tenpaiCnt", &mahjong::Record::tenpaiCnt},
    {"manganCnt", &mahjong::Record::manganCnt},
    {"hanemanCnt", &mahjong::Record::hanemanCnt},
    {"baimanCnt", &mahjong::Record::baimanCnt},
    {"sanbaimanCnt", &mahjong::Record::sanbaimanCnt},
    {"yakumanCnt", &mahjong::Record::yakumanCnt},
    {"doubleYakumanCnt", &mahjong::Record::doubleYakumanCnt},
    {"tripleYakumanCnt", &mahjong::Record::tripleYakumanCnt},
    {"yonbaiYakumanCnt", &mahjong::Record::yonbaiYakumanCnt},
    {"gobaiYakumanCnt", &mahjong::Record::gobaiYakumanCnt},
    {"rokubaiYakumanCnt", &mahjong::Record::rokubaiYakumanCnt},
    {"kazoeYakumanCnt", &mahjong::Record::kazoeYakumanCnt},
};
// Stops the build when a row is added or dropped without changing this total.
static_assert(std::size(kCounters) == 27);

// Indexed by seat, so points[0] goes out as tonPoint and points[3] as peiPoint.
constexpr const char* kPointKeys[4] = {"tonPoint", "nanPoint", "shaPoint", "peiPoint"};

}  // namespace

bool endSingleGame::Create(int64_t gameTransactionId, bool isRetry, const mahjong::Record& record) {
    if (!Protocol::Create() || !joRequest->AddField("gameTransactionId", gameTransactionId) ||
        !joRequest->AddField("isRetry", isRetry)) {
        return false;
    }
    for (int seat = 0; seat < 4; ++seat) {
        if (!joRequest->AddField(kPointKeys[seat], record.points[seat])) return false;
    }
    for (const Counter& counter : kCounters) {
        // With record.kyokuCnt at 8, the first pass adds "kyokuCnt": 8.
        if (!joRequest->AddField(counter.key, record.*counter.field)) return false;
    }
    // Created even when the record has no entries, so the key is still sent, with an empty array.
    auto yakuList = std::make_unique<JSONObject>(JSONObject::Type::ARRAY);
    for (const auto& yaku : record.yakuList)
        yakuList->Add(RequestFields::Pair("id", yaku.id, "cnt", yaku.cnt));
    auto cyalumeList = std::make_unique<JSONObject>(JSONObject::Type::ARRAY);
    for (const auto& used : record.ConsumeCyalumeList) {
        cyalumeList->Add(RequestFields::Pair("cyalumeId", used.cyalumeId, "cnt", used.cnt));
    }
    // The request takes over both arrays; if the first add fails, the second is skipped and
    // cyalumeList is freed on return.
    return joRequest->AddField("yakuList", std::move(yakuList)) &&
           joRequest->AddField("consumeCyalumeList", std::move(cyalumeList));
}

}  // namespace morvane::protocol
