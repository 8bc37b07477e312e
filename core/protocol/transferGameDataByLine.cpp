/*
 * Sends only the LINE access token and hands a successful reply to transferGameData, which
 * replaces and saves the player's identity.
 */
#include "core/protocol/transferGameDataByLine.h"

#include "core/protocol/transferGameData.h"

namespace morvane::protocol {

bool transferGameDataByLine::Create(const std::string& accessToken) {
    return Protocol::Create() && joRequest->AddField("accessToken", accessToken);
}

bool transferGameDataByLine::Parse(std::unique_ptr<JSONObject> reply) {
    return Protocol::Parse(std::move(reply)) && transferGameData::ReadTakenOverAccount(*joResult);
}

}  // namespace morvane::protocol
