#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// Asks the server to hand out the event rewards distributed since the last login; the refreshed
// player records carry them.
class distEventReward : public Protocol {
public:
    distEventReward() : Protocol("distEventReward") {}
};

}  // namespace morvane::protocol
