/*
 * Holds the event missions of a reply, with their progress and reward state, and finds one by its
 * mission id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// An event mission; status 1 means its reward can be received now.
class userMissionEvent : public IJsonBasedObject {
public:
    // Keys that are absent set 0 or an empty text, so a record parsed again keeps nothing from
    // before.
    bool ParseJSON(const JSONObject& json) override {
        missionId = json.GetInt("missionId", 0);
        progressValue = json.GetInt("progressValue", 0);
        targetValue = json.GetInt("targetValue", 0);
        status = json.GetInt("status", 0);
        receiveLimitMsg = json.GetString("receiveLimitMsg", "");
        return true;
    }

    int missionId = 0;
    int progressValue = 0;
    int targetValue = 0;
    int status = 0;
    std::string receiveLimitMsg;
};

class userMissionEventList : public JSonBasedList<userMissionEvent> {
public:
    userMissionEventList() : JSonBasedList("userMissionEventList") {}
    // Null when the mission is not listed, so check the result before reading it.
    const userMissionEvent* FindById(int missionId) const {
        return FindFirst(&userMissionEvent::missionId, missionId);
    }
};

}  // namespace morvane
