/*
 * Takes the invitation text, testing for the key first because GetString's default would make its
 * absence look like an empty text.
 */
#include "core/protocol/createSnsInviteUrl.h"

namespace morvane::protocol {

bool createSnsInviteUrl::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply)) || !joResult->HasField("urlMessage")) return false;
    urlMessage = joResult->GetString("urlMessage", "");
    return true;
}

}  // namespace morvane::protocol
