/*
 * Holds the icons the player owns in a list searched by icon id.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// An icon the player owns.
class userIcon : public IJsonBasedObject {
public:
    // Every field is overwritten: a missing key gives 0 or false, never the value of an earlier
    // parse.
    bool ParseJSON(const JSONObject& json) override {
        iconId = json.GetInt("iconId", 0);
        iconCnt = json.GetInt("iconCnt", 0);
        isNew = json.GetBool("isNew", false);
        return true;
    }

    int iconId = 0;
    // Copies owned.
    int iconCnt = 0;
    // Taken from each reply as sent, unlike a sticky flag.
    bool isNew = false;
};

class userIconList : public JSonBasedList<userIcon> {
public:
    userIconList() : JSonBasedList("userIconList") {}
    const userIcon* FindById(int iconId) const { return FindFirst(&userIcon::iconId, iconId); }
};

}  // namespace morvane
