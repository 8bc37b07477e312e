#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Sets the favourite card.
class changeOshiIdolCard : public Protocol {
public:
    changeOshiIdolCard() : Protocol("changeOshiIdolCard") {}
    bool Create(int64_t cardSerialNo);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
