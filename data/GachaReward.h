/*
 * Reads a draw bonus from JSON into three integers and a text. Absent keys give 0 or an empty
 * description, so even an empty object parses successfully.
 */
#pragma once

#include <string>

#include "core/JSONObject.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// One bonus reward of a gacha draw.
class GachaReward : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        rewardType = json.GetInt("rewardType", 0);
        rewardId = json.GetInt("rewardId", 0);
        rewardCnt = json.GetInt("rewardCnt", 0);
        description = json.GetString("description", "");
        return true;
    }

    int rewardType = 0;
    int rewardId = 0;
    int rewardCnt = 0;
    std::string description;
};

}  // namespace morvane
