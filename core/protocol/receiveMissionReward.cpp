#include "core/protocol/receiveMissionReward.h"

namespace morvane::protocol {

bool receiveMissionReward::Create(const std::string& missionSeqs, const std::string& missionIds,
                                  const std::string& eventMissionIds) {
    return Protocol::Create() && joRequest->AddField("missionSeqs", missionSeqs) &&
           joRequest->AddField("missionIds", missionIds) &&
           joRequest->AddField("eventMissionIds", eventMissionIds);
}

}  // namespace morvane::protocol
