#pragma once

#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Posts a message of fixed words to the member message board: the word ids in order, as decimal
// numbers joined by "|".
class postMessage : public Protocol {
public:
    postMessage() : Protocol("postMessage") {}
    bool Create(const std::string& wordIds);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
