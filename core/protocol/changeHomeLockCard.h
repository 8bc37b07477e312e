#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Fixes a card on the home screen.
class changeHomeLockCard : public Protocol {
public:
    changeHomeLockCard() : Protocol("changeHomeLockCard") {}
    bool Create(int64_t cardSerialNo);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
