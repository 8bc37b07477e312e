#pragma once

#include "core/Protocol.h"

namespace morvane::protocol {

// Removes the Apple sign-in from the account: the envelope alone.
class cancelAppleAccount : public Protocol {
public:
    cancelAppleAccount() : Protocol("cancelAppleAccount") {}
};

}  // namespace morvane::protocol
