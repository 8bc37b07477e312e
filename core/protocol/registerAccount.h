#pragma once

#include <cstdint>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Registers a mail address with a secret question as a way to take the account over. The answer
// is a secret: it lives in this request only and is never logged.
class registerAccount : public Protocol {
public:
    registerAccount() : Protocol("registerAccount") {}
    bool Create(const std::string& mailAddress, int32_t questionId, const std::string& answer);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
