/*
 * Names the friend to drop by user id, added after the envelope.
 */
#include "core/protocol/breakFriend.h"

namespace morvane::protocol {

bool breakFriend::Create(const std::string& targetUserId) {
    return Protocol::Create() && joRequest->AddField("targetUserId", targetUserId);
}

}  // namespace morvane::protocol
