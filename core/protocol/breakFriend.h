#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Ends a friendship.
class breakFriend : public Protocol {
public:
    breakFriend() : Protocol("breakFriend") {}
    bool Create(const std::string& targetUserId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
