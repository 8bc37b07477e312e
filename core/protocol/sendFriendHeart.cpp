#include "core/protocol/sendFriendHeart.h"

namespace morvane::protocol {

bool sendFriendHeart::Create(const std::string& targetUserId, int32_t type) {
    return Protocol::Create() && joRequest->AddField("targetUserId", targetUserId) &&
           joRequest->AddField("type", type);
}

}  // namespace morvane::protocol
