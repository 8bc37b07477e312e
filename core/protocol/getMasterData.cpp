#include "core/protocol/getMasterData.h"

#include "data/MasterData.h"

namespace morvane::protocol {

bool getMasterData::Create(int32_t groupId, const std::vector<std::string>* tableNames) {
    std::string names;
    if (tableNames && !tableNames->empty()) {
        for (size_t i = 0; i < tableNames->size(); ++i) {
            if (i > 0) names += '|';
            names += (*tableNames)[i];
        }
    } else {
        names = "all";
    }
    return Protocol::Create() && joRequest->AddField("groupId", groupId) &&
           joRequest->AddField("tableNames", names);
}

bool getMasterData::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    // The key alone decides: a null "masterDataInfo" still brings the version list.
    if (joResult->HasField("masterDataInfo")) MasterData::Instance().ParseJSON(joResult.get());
    return true;
}

}  // namespace morvane::protocol
