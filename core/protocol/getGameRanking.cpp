#include "core/protocol/getGameRanking.h"

#include <optional>

#include "core/protocol/ReplyFields.h"
#include "data/RecordFields.h"

namespace morvane::protocol {

namespace {

// A player ranking when its key holds a value. The special rankings always show their points as
// type 1, whatever the reply says.
std::shared_ptr<getGameRanking::gameRanking> ReadRanking(const JSONObject& reply, const char* key,
                                                         std::optional<int32_t> fixedPointType) {
    const JSONObject* value = RecordFields::Value(reply, key);
    if (!value) return nullptr;
    auto ranking = std::make_shared<getGameRanking::gameRanking>();
    ranking->pointType = fixedPointType ? *fixedPointType : value->GetInt("pointType", 0);
    ranking->top100List = ReplyFields::ListIfValue<top100List>(*value, "top100List");
    ranking->containsOwnList = ReplyFields::ListIfValue<containsOwnList>(*value, "containsOwnList");
    return ranking;
}

}  // namespace

bool getGameRanking::Create(int32_t rankingType, int32_t memberId) {
    this->rankingType = rankingType;
    this->memberId = memberId;
    return Protocol::Create() && joRequest->AddField("rankingType", rankingType) &&
           joRequest->AddField("memberId", memberId);
}

bool getGameRanking::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    if (rankingType == ShowFirst && jo.HasField("canRequestRankingTypeList")) {
        canRequestRankingTypeList =
            ReplyFields::List<morvane::canRequestRankingTypeList>(jo, "canRequestRankingTypeList");
    }
    currentNormalRanking = ReadRanking(jo, "currentNormalRanking", std::nullopt);
    pastNormalRanking = ReadRanking(jo, "pastNormalRanking", std::nullopt);
    currentIdolRankingList = ReplyFields::ListIfValue<IdolRnkingList>(jo, "currentIdolRankingList");
    pastIdolRankingList = ReplyFields::ListIfValue<IdolRnkingList>(jo, "pastIdolRankingList");
    currentSpecialRanking = ReadRanking(jo, "currentSpecialRanking", 1);
    pastSpecialRanking = ReadRanking(jo, "pastSpecialRanking", 1);
    currentOnlyIdolRankingList =
        ReplyFields::ListIfValue<OnlyIdolRankingList>(jo, "currentOnlyIdolRankingList");
    pastOnlyIdolRankingList = ReplyFields::ListIfValue<OnlyIdolRankingList>(jo, "pastOnlyIdolRankingList");
    currentTgcIdolRankingList =
        ReplyFields::ListIfValue<OnlyIdolRankingList>(jo, "currentTgcIdolRankingList");
    pastTgcIdolRankingList = ReplyFields::ListIfValue<OnlyIdolRankingList>(jo, "pastTgcIdolRankingList");
    return true;
}

}  // namespace morvane::protocol
