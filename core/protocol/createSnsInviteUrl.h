#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// The invitation text with its link, which the friend menu hands to the social share service. A reply
// without "urlMessage" is refused.
class createSnsInviteUrl : public Protocol {
public:
    createSnsInviteUrl() : Protocol("createSnsInviteUrl") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::string urlMessage;
};

}  // namespace morvane::protocol
