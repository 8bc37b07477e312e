#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sends a friend request to the player with that user id.
class applyFriend : public Protocol {
public:
    applyFriend() : Protocol("applyFriend") {}
    bool Create(const std::string& targetUserId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
