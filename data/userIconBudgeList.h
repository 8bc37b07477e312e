#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A menu badge counter.
class userIconBudge : public IJsonBasedObject {
public:
    enum iconBadgeTypes : int {
        badge_present = 1,
        badge_notice = 2,
        badge_event = 3,
        badge_mission = 4,
        badge_friend = 5,
        badge_pending = 6,
        badge_friend_present = 7,
    };

    bool ParseJSON(const JSONObject& json) override {
        budgeType = json.GetInt("budgeType", 0);
        dispCnt = json.GetInt("dispCnt", 0);
        return true;
    }

    // An iconBadgeTypes value.
    int budgeType = 0;
    // The number shown on the badge.
    int dispCnt = 0;
};

// The badge counters merge by type: a reply updates or adds the counters it names and leaves the
// others at their last values. The list keeps no JSON value of its own.
class userIconBudgeList : public JSonBasedList<userIconBudge> {
public:
    userIconBudgeList() : JSonBasedList("userIconBudgeList") {}

    // False for a value that is not an array; the counters then stay.
    bool ParseJSON(const JSONObject* json) override;

    const userIconBudge* FindById(int budgeType) const {
        return FindFirst(&userIconBudge::budgeType, budgeType);
    }
    const userIconBudge* FindById(userIconBudge::iconBadgeTypes type) const {
        return FindById(static_cast<int>(type));
    }
};

}  // namespace morvane
