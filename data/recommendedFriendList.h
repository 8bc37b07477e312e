/*
 * Holds the players suggested as friends, each carrying the shared player summary and no field of
 * its own, with lookup by user id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"
#include "data/PlayerSummary.h"

namespace morvane {

// A player suggested as a friend.
class recommendedFriend : public IJsonBasedObject, public PlayerSummary {
public:
    bool ParseJSON(const JSONObject& json) override {
        ReadSummary(json);
        return true;
    }
};

class recommendedFriendList : public JSonBasedList<recommendedFriend> {
public:
    recommendedFriendList() : JSonBasedList("recommendedFriendList") {}
    // Takes the id as text, so "012" and "12" are different players; null if nobody matches.
    const recommendedFriend* FindById(const std::string& userId) const {
        return FindFirst<std::string>(&recommendedFriend::userId, userId);
    }
};

}  // namespace morvane
