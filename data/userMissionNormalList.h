/*
 * Holds the normal missions of a reply and finds one by mission id; unlike event and weekly
 * missions, they carry no limit text.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A normal mission; status 1 means its reward can be received now.
class userMissionNorma : public IJsonBasedObject {
public:
    // Each field is assigned on every call, a missing key giving 0, so no old progress survives.
    bool ParseJSON(const JSONObject& json) override {
        missionId = json.GetInt("missionId", 0);
        progressValue = json.GetInt("progressValue", 0);
        targetValue = json.GetInt("targetValue", 0);
        status = json.GetInt("status", 0);
        return true;
    }

    int missionId = 0;
    int progressValue = 0;
    int targetValue = 0;
    int status = 0;
};

class userMissionNormalList : public JSonBasedList<userMissionNorma> {
public:
    userMissionNormalList() : JSonBasedList("userMissionNormalList") {}
    // Gives the first mission with the id, or null when there is none.
    const userMissionNorma* FindById(int missionId) const {
        return FindFirst(&userMissionNorma::missionId, missionId);
    }
};

}  // namespace morvane
