#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Takes over an existing account by Sign-in with Apple. The sign-in response lives in this request
// only and is never logged.
class transferGameDataByApple : public Protocol {
public:
    transferGameDataByApple() : Protocol("transferGameDataByApple") {}
    bool Create(const std::string& deviceName, const std::string& appleResponse);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
