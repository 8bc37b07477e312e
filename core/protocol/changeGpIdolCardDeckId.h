#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sets the card deck used in the grand prix; the refreshed userData carries it.
class changeGpIdolCardDeckId : public Protocol {
public:
    changeGpIdolCardDeckId() : Protocol("changeGpIdolCardDeckId") {}
    bool Create(int32_t setCardDeckId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
