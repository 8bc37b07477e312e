#pragma once

#include <cstdint>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// An entry of a ranking among members only.
class OnlyIdolRanking : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        ranking = json.GetInt("ranking", 0);
        memberId = json.GetInt("memberId", 0);
        point = json.GetLong("point", 0);
        isWithin = json.GetBool("isWithin", false);
        return true;
    }

    int ranking = 0;
    int memberId = 0;
    int64_t point = 0;
    // The member is within the ranking's highlighted range.
    bool isWithin = false;
};

class OnlyIdolRankingList : public JSonBasedList<OnlyIdolRanking> {
public:
    OnlyIdolRankingList() : JSonBasedList("OnlyIdolRankingList") {}
};

}  // namespace morvane
