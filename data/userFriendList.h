/*
 * Holds the player's friends, each a shared player summary plus two flags of its own, in a list
 * searched by user id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"
#include "data/PlayerSummary.h"

namespace morvane {

// A friend of the player.
class userFriend : public IJsonBasedObject, public PlayerSummary {
public:
    // A flag missing from the JSON reads as false, so no earlier value survives.
    bool ParseJSON(const JSONObject& json) override {
        ReadSummary(json);
        canSendHeart = json.GetBool("canSendHeart", false);
        isNew = json.GetBool("isNew", false);
        return true;
    }

    // A heart gift may be sent now.
    bool canSendHeart = false;
    bool isNew = false;
};

class userFriendList : public JSonBasedList<userFriend> {
public:
    userFriendList() : JSonBasedList("userFriendList") {}
    // The key type is spelled out because userId is an inherited member.
    const userFriend* FindById(const std::string& userId) const {
        return FindFirst<std::string>(&userFriend::userId, userId);
    }
};

}  // namespace morvane
