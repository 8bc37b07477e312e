#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Accepts or refuses a friend request the player received.
class replyFriend : public Protocol {
public:
    replyFriend() : Protocol("replyFriend") {}
    bool Create(const std::string& targetUserId, bool isAccept);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
