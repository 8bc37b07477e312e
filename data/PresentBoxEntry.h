#pragma once

#include <cstdint>
#include <string>

#include "core/JSONObject.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// One present of a present box: the fields shared by the player's own presents and those from friends.
class PresentBoxEntry : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        presentSeq = json.GetLong("presentSeq", 0);
        rewardType = json.GetInt("rewardType", 0);
        rewardId = json.GetInt("rewardId", 0);
        rewardCnt = json.GetInt("rewardCnt", 0);
        title = json.GetString("title", "");
        body = json.GetString("body", "");
        return true;
    }

    // The present's sequence number.
    int64_t presentSeq = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardCnt = 0;
    std::string title;
    std::string body;
};

}  // namespace morvane
