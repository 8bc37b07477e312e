/*
 * Identifies the request to withdraw by its target's user id, not a request id.
 */
#include "core/protocol/cancelApplyFriend.h"

namespace morvane::protocol {

bool cancelApplyFriend::Create(const std::string& targetUserId) {
    return Protocol::Create() && joRequest->AddField("targetUserId", targetUserId);
}

}  // namespace morvane::protocol
