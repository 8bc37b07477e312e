#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Likes a member message.
class reviewMessage : public Protocol {
public:
    reviewMessage() : Protocol("reviewMessage") {}
    bool Create(int32_t messageId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
