#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Links a Sign-in with Apple to the account. When another account is already linked the reply says so
// (isConfirm) and the caller may send again with isForceRegist to replace that link. The sign-in
// response lives in this request only and is never logged.
class registerAppleAccount : public Protocol {
public:
    registerAppleAccount() : Protocol("registerAppleAccount") {}
    bool Create(const std::string& appleResponse, bool isForceRegist);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    bool isConfirm = false;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
