#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sets the title shown with the player's name.
class changeSyogo : public Protocol {
public:
    changeSyogo() : Protocol("changeSyogo") {}
    bool Create(int32_t syogoId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
