/*
 * Holds received friend requests: the shared player summary plus a new mark, found by user id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"
#include "data/PlayerSummary.h"

namespace morvane {

// A friend request received, awaiting the player's answer.
class friendPending : public IJsonBasedObject, public PlayerSummary {
public:
    bool ParseJSON(const JSONObject& json) override {
        ReadSummary(json);
        isNew = json.GetBool("isNew", false);
        return true;
    }

    bool isNew = false;
};

class friendPendingList : public JSonBasedList<friendPending> {
public:
    friendPendingList() : JSonBasedList("friendPendingList") {}
    const friendPending* FindById(const std::string& userId) const {
        // The std::string is spelled out because userId is inherited, which makes its member
        // pointer one of a base class. Null without a match.
        return FindFirst<std::string>(&friendPending::userId, userId);
    }
};

}  // namespace morvane
