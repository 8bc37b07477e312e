#include "core/protocol/endSingleOldMaid.h"

#include <memory>

#include "core/protocol/RequestFields.h"

namespace morvane::protocol {

void endSingleOldMaid::EndSingleGameParam::UseCyalume(int32_t cyalumeId) {
    for (ConsumeCyalume& used : ConsumeCyalumeList) {
        if (used.cyalumeId == cyalumeId) {
            ++used.cnt;
            return;
        }
    }
    ConsumeCyalumeList.push_back({cyalumeId, 1});
}

bool endSingleOldMaid::Create(int64_t gameTransactionId, bool isRetry, const EndSingleGameParam* param) {
    if (!Protocol::Create() || !joRequest->AddField("gameTransactionId", gameTransactionId) ||
        !joRequest->AddField("isRetry", isRetry)) {
        return false;
    }
    if (!param) return true;
    // Starts as no value and becomes an array with its first element: an empty ranking goes out as null.
    auto rankings = std::make_unique<JSONObject>();
    for (const auto& seat : param->seatRankingList) {
        auto jo = std::make_unique<JSONObject>(JSONObject::Type::OBJECT);
        jo->AddField("ranking", seat.ranking);
        rankings->Add(std::move(jo));
    }
    auto cyalumes = std::make_unique<JSONObject>(JSONObject::Type::ARRAY);
    for (const auto& used : param->ConsumeCyalumeList) {
        cyalumes->Add(RequestFields::Pair("cyalumeId", used.cyalumeId, "cnt", used.cnt));
    }
    return joRequest->AddField("seatRankingList", std::move(rankings)) &&
           joRequest->AddField("consumeCyalumeList", std::move(cyalumes)) &&
           joRequest->AddField("jokerCnt", param->jokerCnt) &&
           joRequest->AddField("consumeShuffleItemCnt", param->consumeShuffleItemCnt) &&
           joRequest->AddField("consumeJokerGlassesCnt", param->consumeJokerGlassesCnt);
}

}  // namespace morvane::protocol
