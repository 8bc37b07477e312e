#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// Removes the LINE login from the account: the envelope alone.
class cancelLineAccount : public Protocol {
public:
    cancelLineAccount() : Protocol("cancelLineAccount") {}
};

}  // namespace morvane::protocol
