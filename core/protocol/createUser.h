#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Creates the player on this device: the reply gives the ids and the document versions agreed to.
class createUser : public Protocol {
public:
    createUser() : Protocol("createUser") {}
    bool Create(const std::string& deviceName, const std::string& playerName);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
