/*
 * Holds the glow sticks the player owns, with their count and a new mark, found by glow-stick id.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A glow stick the player owns.
class userCyalume : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        cyalumeId = json.GetInt("cyalumeId", 0);
        cyalumeCnt = json.GetInt("cyalumeCnt", 0);
        isNew = json.GetBool("isNew", false);
        return true;
    }

    int cyalumeId = 0;
    int cyalumeCnt = 0;
    bool isNew = false;
};

class userCyalumeList : public JSonBasedList<userCyalume> {
public:
    userCyalumeList() : JSonBasedList("userCyalumeList") {}
    // Gives the first match or null. An entry sent without its id is held under 0, so a search for
    // 0 can find it.
    const userCyalume* FindById(int cyalumeId) const { return FindFirst(&userCyalume::cyalumeId, cyalumeId); }
};

}  // namespace morvane
