/*
 * Builds the request from the common envelope plus the target's user id.
 */
#include "core/protocol/applyFriend.h"

namespace morvane::protocol {

bool applyFriend::Create(const std::string& targetUserId) {
    return Protocol::Create() && joRequest->AddField("targetUserId", targetUserId);
}

}  // namespace morvane::protocol
