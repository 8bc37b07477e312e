#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// Spends one heart item to refill the hearts; the refreshed userData carries them.
class useHeartItem : public Protocol {
public:
    useHeartItem() : Protocol("useHeartItem") {}
};

}  // namespace morvane::protocol
