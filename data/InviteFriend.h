#pragma once

#include "data/IJsonBasedObject.h"
#include "data/PlayerSummary.h"

namespace morvane {

// The player who sent a pending friend invitation.
class InviteFriend : public IJsonBasedObject, public PlayerSummary {
public:
    bool ParseJSON(const JSONObject& json) override {
        ReadSummary(json);
        return true;
    }
};

}  // namespace morvane
