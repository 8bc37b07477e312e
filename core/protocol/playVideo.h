#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Claims the reward of a rewarded advert; type is the reward kind the advert was shown for.
class playVideo : public Protocol {
public:
    playVideo() : Protocol("playVideo") {}
    bool Create(int32_t type);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
