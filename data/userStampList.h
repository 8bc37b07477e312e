/*
 * Holds the stamps the player owns, each with a flag for new ones, and finds a stamp by its id.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A stamp the player owns.
class userStamp : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        stampId = json.GetInt("stampId", 0);
        isNew = json.GetBool("isNew", false);
        return true;
    }

    int stampId = 0;
    bool isNew = false;
};

class userStampList : public JSonBasedList<userStamp> {
public:
    userStampList() : JSonBasedList("userStampList") {}
    // Null when no entry has the id, which here means that the player does not own the stamp.
    const userStamp* FindById(int stampId) const { return FindFirst(&userStamp::stampId, stampId); }
};

}  // namespace morvane
