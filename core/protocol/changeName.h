#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Renames the player; the refreshed userData carries the new name.
class changeName : public Protocol {
public:
    changeName() : Protocol("changeName") {}
    bool Create(const std::string& playerName);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
