#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sets the favourite member; the refreshed userData carries the new one.
class selectOshiMember : public Protocol {
public:
    selectOshiMember() : Protocol("selectOshiMember") {}
    bool Create(int32_t memberId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
