#pragma once

#include "data/IJsonBasedObject.h"
#include "data/PlayerSummary.h"

namespace morvane {

// The player a friend search found.
class searchResultFriend : public IJsonBasedObject, public PlayerSummary {
public:
    bool ParseJSON(const JSONObject& json) override {
        ReadSummary(json);
        status = json.GetInt("status", 0);
        return true;
    }

    // 0 = a friend request can be sent to this player; any other value = it cannot.
    int status = 0;
};

}  // namespace morvane
