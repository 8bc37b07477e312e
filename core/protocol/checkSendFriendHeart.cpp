/*
 * Asks about one friend per request, named by user id in the envelope.
 */
#include "core/protocol/checkSendFriendHeart.h"

namespace morvane::protocol {

bool checkSendFriendHeart::Create(const std::string& targetUserId) {
    return Protocol::Create() && joRequest->AddField("targetUserId", targetUserId);
}

}  // namespace morvane::protocol
