#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Protocol.h"

namespace morvane::protocol {

// Logs the player in. From the moment the request is built until its reply is read the token is
// empty, so every guarded command is refused in between.
class login : public Protocol {
public:
    login() : Protocol("login") {}
    bool Create() override;
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    // 0, or -1 (the envelope) / -2 (the login keys) after a failed build.
    int32_t errorCode = 0;
    // The master-data groups to fetch, in order; none until a reply carried the key.
    std::optional<std::vector<int32_t>> masterGroupIdList;
};

}  // namespace morvane::protocol
