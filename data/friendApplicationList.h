/*
 * Holds the friend requests sent by the player, each made up of the shared player summary alone,
 * with lookup by user id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"
#include "data/PlayerSummary.h"

namespace morvane {

// A friend request the player sent.
class friendApplication : public IJsonBasedObject, public PlayerSummary {
public:
    bool ParseJSON(const JSONObject& json) override {
        ReadSummary(json);
        return true;
    }
};

class friendApplicationList : public JSonBasedList<friendApplication> {
public:
    friendApplicationList() : JSonBasedList("friendApplicationList") {}
    // Ids are compared as text, so leading zeros count. Null when no request matches.
    const friendApplication* FindById(const std::string& userId) const {
        return FindFirst<std::string>(&friendApplication::userId, userId);
    }
};

}  // namespace morvane
