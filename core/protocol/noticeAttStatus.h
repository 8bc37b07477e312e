#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Reports the player's tracking-consent status.
class noticeAttStatus : public Protocol {
public:
    noticeAttStatus() : Protocol("noticeAttStatus") {}
    bool Create(int32_t status);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
