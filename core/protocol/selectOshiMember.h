#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sets the favourite member; the refreshed userData carries the new one.
class selectOshiMember : public Protocol {
public:
    selectOshiMember() : Protocol("selectOshiMember") {}
    bool Create(int32_t memberId);
};

}  // namespace morvane::protocol
