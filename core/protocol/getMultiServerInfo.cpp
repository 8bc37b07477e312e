#include "core/protocol/getMultiServerInfo.h"

namespace morvane::protocol {

bool getMultiServerInfo::Create(int32_t gameType, int32_t matchingType) {
    return Protocol::Create() && joRequest->AddField("gameType", gameType) &&
           joRequest->AddField("matchingType", matchingType);
}

bool getMultiServerInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    ReadMatchServer(*joResult, *this);
    return true;
}

}  // namespace morvane::protocol
