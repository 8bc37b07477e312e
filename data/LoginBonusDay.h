#pragma once

#include <string>

#include "core/JSONObject.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// One day of a login bonus calendar: the fields shared by the normal, subscriber and special bonuses.
class LoginBonusDay : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        loginCnt = json.GetInt("loginCnt", 0);
        loginType = json.GetInt("loginType", 0);
        rewardType = json.GetInt("rewardType", 0);
        rewardId = json.GetInt("rewardId", 0);
        rewardCnt = json.GetInt("rewardCnt", 0);
        description = json.GetString("description", "");
        return true;
    }

    int loginCnt = 0;
    // 0 not yet received, 1 received, 2 received today.
    int loginType = 0;
    // A reward kind, the item and its quantity.
    int rewardType = 0;
    int rewardId = 0;
    int rewardCnt = 0;
    std::string description;
};

}  // namespace morvane
