#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A ranking the player may ask for.
class canRequestRankingType : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        rankingType = json.GetInt("rankingType", 0);
        eventName = json.GetString("eventName", "");
        openDt = json.GetString("openDt", "");
        imageUrl = json.GetString("imageUrl", "");
        isTallying = json.GetBool("isTallying", false);
        withinType = json.GetInt("withinType", 0);
        return true;
    }

    int rankingType = 0;
    std::string eventName;
    std::string openDt;
    std::string imageUrl;
    // Being tallied: it cannot be shown yet.
    bool isTallying = false;
    // A display kind of the members-only ranking view, used with OnlyIdolRanking::isWithin.
    int withinType = 0;
};

class canRequestRankingTypeList : public JSonBasedList<canRequestRankingType> {
public:
    canRequestRankingTypeList() : JSonBasedList("canRequestRankingTypeList") {}
};

}  // namespace morvane
