#pragma once

#include <cstdint>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sends a heart to a friend after a rewarded advert; type is the advert's reward kind.
class sendFriendHeart : public Protocol {
public:
    sendFriendHeart() : Protocol("sendFriendHeart") {}
    bool Create(const std::string& targetUserId, int32_t type);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
