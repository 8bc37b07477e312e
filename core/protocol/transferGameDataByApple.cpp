/*
 * Sends the device name with the Apple sign-in response and leaves the reply to transferGameData's
 * shared reading.
 */
#include "core/protocol/transferGameDataByApple.h"

#include "core/protocol/transferGameData.h"

namespace morvane::protocol {

bool transferGameDataByApple::Create(const std::string& deviceName, const std::string& appleResponse) {
    return Protocol::Create() && joRequest->AddField("deviceName", deviceName) &&
           joRequest->AddField("appleResponse", appleResponse);
}

bool transferGameDataByApple::Parse(std::unique_ptr<JSONObject> reply) {
    // The && keeps a failed reply from reaching the stored identity.
    return Protocol::Parse(std::move(reply)) && transferGameData::ReadTakenOverAccount(*joResult);
}

}  // namespace morvane::protocol
