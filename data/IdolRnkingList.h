#pragma once

#include <cstdint>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// An entry of the member ranking.
class IdolRnking : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        ranking = json.GetInt("ranking", 0);
        memberId = json.GetInt("memberId", 0);
        point = json.GetLong("point", 0);
        senbatsuType = json.GetInt("senbatsuType", 0);
        isPreSenbatsuMember = json.GetBool("isPreSenbatsuMember", false);
        isSnsMember = json.GetBool("isSnsMember", false);
        return true;
    }

    int ranking = 0;
    int memberId = 0;
    int64_t point = 0;
    // The member's selection tier, which picks the entry's panel picture.
    int senbatsuType = 0;
    // Shows a marker on the entry.
    bool isPreSenbatsuMember = false;
    // Selects another panel picture.
    bool isSnsMember = false;
};

class IdolRnkingList : public JSonBasedList<IdolRnking> {
public:
    IdolRnkingList() : JSonBasedList("IdolRnkingList") {}
};

}  // namespace morvane
