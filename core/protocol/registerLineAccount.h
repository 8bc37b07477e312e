#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Links a LINE login to the account as a way to take it over. The access token lives in this
// request only and is never logged.
class registerLineAccount : public Protocol {
public:
    registerLineAccount() : Protocol("registerLineAccount") {}
    bool Create(const std::string& accessToken);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
