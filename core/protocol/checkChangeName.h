#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// Asks whether the player may rename: the envelope alone; success means a rename is allowed.
class checkChangeName : public Protocol {
public:
    checkChangeName() : Protocol("checkChangeName") {}
};

}  // namespace morvane::protocol
