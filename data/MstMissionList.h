/*
 * Reads mission rows, each with its clear condition and its reward, into records that are found by
 * missionId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: one mission.
class MstMission : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        missionId = json.GetInt("missionId", 0);
        missionName = json.GetString("missionName", "");
        missionType = json.GetInt("missionType", 0);
        clearType = json.GetInt("clearType", 0);
        // The three parameters are separate keys, each 0 when absent, so an absent parameter and a
        // sent 0 look the same afterwards.
        clearParam1 = json.GetInt("clearParam1", 0);
        clearParam2 = json.GetInt("clearParam2", 0);
        clearParam3 = json.GetInt("clearParam3", 0);
        rewardType = json.GetInt("rewardType", 0);
        rewardId = json.GetInt("rewardId", 0);
        rewardCnt = json.GetInt("rewardCnt", 0);
        description = json.GetString("description", "");
        // Only stored here: FindById goes by missionId alone and does not look at this value.
        sort = json.GetInt("sort", 0);
        return true;
    }

    int missionId = 0;
    std::string missionName;
    int missionType = 0;
    int clearType = 0;
    int clearParam1 = 0;
    int clearParam2 = 0;
    int clearParam3 = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardCnt = 0;
    std::string description;
    int sort = 0;
};

class MstMissionList : public JSonBasedList<MstMission> {
public:
    MstMissionList() : JSonBasedList("mstMissionList") {}
    // Null when no mission has the id, so check the result before reading it.
    const MstMission* FindById(int missionId) const { return FindFirst(&MstMission::missionId, missionId); }
};

}  // namespace morvane
