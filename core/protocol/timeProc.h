#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// The idle keep-alive of a login: the envelope alone, the common reply reading alone.
class timeProc : public Protocol {
public:
    timeProc() : Protocol("timeProc") {}
};

}  // namespace morvane::protocol
