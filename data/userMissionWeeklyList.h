/*
 * Holds the weekly missions of a reply, each with a 64-bit sequence number beside its mission id,
 * and finds them by the latter.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A weekly mission; status 1 means its reward can be received now.
class userMissionWeekly : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        // Read as a long because these numbers can pass the 32-bit range, 9000000000 for example.
        missionSeq = json.GetLong("missionSeq", 0);
        missionId = json.GetInt("missionId", 0);
        targetDate = json.GetInt("targetDate", 0);
        progressValue = json.GetInt("progressValue", 0);
        targetValue = json.GetInt("targetValue", 0);
        status = json.GetInt("status", 0);
        receiveLimitMsg = json.GetString("receiveLimitMsg", "");
        return true;
    }

    int64_t missionSeq = 0;
    int missionId = 0;
    int targetDate = 0;
    int progressValue = 0;
    int targetValue = 0;
    int status = 0;
    std::string receiveLimitMsg;
};

class userMissionWeeklyList : public JSonBasedList<userMissionWeekly> {
public:
    userMissionWeeklyList() : JSonBasedList("userMissionWeeklyList") {}
    // Searches by missionId, not missionSeq: mission 4 is found by 4 whatever its sequence number.
    // Null when there is no match.
    const userMissionWeekly* FindById(int missionId) const {
        return FindFirst(&userMissionWeekly::missionId, missionId);
    }
};

}  // namespace morvane
