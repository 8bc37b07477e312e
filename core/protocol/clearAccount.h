#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// Deletes the player's account on the server: the envelope alone. The title flow resets the local
// data after it.
class clearAccount : public Protocol {
public:
    clearAccount() : Protocol("clearAccount") {}
};

}  // namespace morvane::protocol
