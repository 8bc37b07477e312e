#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Exchanges points for one of the exchange's goods; the refreshed player records carry it.
class exchange : public Protocol {
public:
    exchange() : Protocol("exchange") {}
    bool Create(int32_t goodsId);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
