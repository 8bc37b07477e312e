#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Withdraws a friend request the player sent.
class cancelApplyFriend : public Protocol {
public:
    cancelApplyFriend() : Protocol("cancelApplyFriend") {}
    bool Create(const std::string& targetUserId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
