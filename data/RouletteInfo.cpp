/*
 * Reads the roulette state from the outside in: the event, its wheels by bet, then each wheel's
 * rewards.
 */
#include "data/RouletteInfo.h"

#include "data/RecordFields.h"

namespace morvane {

bool RouletteInfo::BetReward::ParseJSON(const JSONObject& json) {
    betCnt = json.GetInt("betCnt", 0);
    if (json.HasField("rewardList")) rewardList = RecordFields::Records<Reward>(json.GetField("rewardList"));
    return true;
}

bool RouletteInfo::ParseJSON(const JSONObject& json) {
    openDt = json.GetString("openDt", "");
    noticeId = json.GetInt("noticeId", 0);
    chipCnt = json.GetInt("chipCnt", 0);
    // An absent key keeps the list already held, while a present value that is not an array
    // empties it.
    if (json.HasField("betRewardList")) {
        betRewardList = RecordFields::Records<BetReward>(json.GetField("betRewardList"));
    }
    return true;
}

}  // namespace morvane
