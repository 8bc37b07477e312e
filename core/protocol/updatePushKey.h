#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Reports the device's push-notification key.
class updatePushKey : public Protocol {
public:
    updatePushKey() : Protocol("updatePushKey") {}
    bool Create(const std::string& pushKey);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
