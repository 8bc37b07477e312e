#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Takes over an existing account by a LINE login; unlike the other transfers it sends no device name.
// The access token lives in this request only and is never logged.
class transferGameDataByLine : public Protocol {
public:
    transferGameDataByLine() : Protocol("transferGameDataByLine") {}
    bool Create(const std::string& accessToken);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
