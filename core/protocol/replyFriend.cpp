#include "core/protocol/replyFriend.h"

namespace morvane::protocol {

bool replyFriend::Create(const std::string& targetUserId, bool isAccept) {
    return Protocol::Create() && joRequest->AddField("targetUserId", targetUserId) &&
           joRequest->AddField("isAccept", isAccept);
}

}  // namespace morvane::protocol
