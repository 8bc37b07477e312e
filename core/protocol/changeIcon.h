#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sets the player icon.
class changeIcon : public Protocol {
public:
    changeIcon() : Protocol("changeIcon") {}
    bool Create(int32_t iconId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
