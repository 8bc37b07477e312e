#include "core/protocol/getMissionInfo.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getMissionInfo::Create(MissionGetType type) {
    return Protocol::Create() && joRequest->AddField("type", static_cast<int32_t>(type));
}

bool getMissionInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    mstMissionEventList = ReplyFields::List<MstMissionList>(*joResult, "mstMissionEventList");
    return true;
}

}  // namespace morvane::protocol
