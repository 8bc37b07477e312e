#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Asks whether a heart may be sent to the friend; success means it may.
class checkSendFriendHeart : public Protocol {
public:
    checkSendFriendHeart() : Protocol("checkSendFriendHeart") {}
    bool Create(const std::string& targetUserId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
