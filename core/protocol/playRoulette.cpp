#include "core/protocol/playRoulette.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool playRoulette::Create(int32_t betCnt) {
    return Protocol::Create() && joRequest->AddField("betCnt", betCnt);
}

bool playRoulette::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    rewardType = jo.GetInt("rewardType", 0);
    rewardId = jo.GetInt("rewardId", 0);
    rewardCnt = jo.GetInt("rewardCnt", 0);
    discription = jo.GetString("discription", "");
    rouletteInfo = ReplyFields::Record<RouletteInfo>(jo, "rouletteInfo");
    return true;
}

}  // namespace morvane::protocol
