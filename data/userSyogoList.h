/*
 * Holds the titles the player has earned, each with a new flag and a count, and finds one by its
 * id.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A title the player has earned.
class userSyogo : public IJsonBasedObject {
public:
    // Missing keys fall back to 0 and false, so a title without "isNew" counts as already seen.
    bool ParseJSON(const JSONObject& json) override {
        syogoId = json.GetInt("syogoId", 0);
        isNew = json.GetBool("isNew", false);
        achieveCnt = json.GetInt("achieveCnt", 0);
        return true;
    }

    int syogoId = 0;
    bool isNew = false;
    int achieveCnt = 0;
};

class userSyogoList : public JSonBasedList<userSyogo> {
public:
    userSyogoList() : JSonBasedList("userSyogoList") {}
    const userSyogo* FindById(int syogoId) const { return FindFirst(&userSyogo::syogoId, syogoId); }
};

}  // namespace morvane
