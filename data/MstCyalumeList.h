/*
 * Keeps the glow sticks as id and name pairs, filled from a JSON array and looked up by id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a glow stick.
class MstCyalume : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        cyalumeId = json.GetInt("cyalumeId", 0);
        cyalumeName = json.GetString("cyalumeName", "");
        return true;
    }

    int cyalumeId = 0;
    std::string cyalumeName;
};

class MstCyalumeList : public JSonBasedList<MstCyalume> {
public:
    MstCyalumeList() : JSonBasedList("mstCyalumeList") {}
    // A row sent without its id is stored as 0, so asking for 0 can find it; an unknown id gives
    // null.
    const MstCyalume* FindById(int cyalumeId) const { return FindFirst(&MstCyalume::cyalumeId, cyalumeId); }
};

}  // namespace morvane
