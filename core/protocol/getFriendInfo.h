#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::protocol {

// Asks for one of the friend lists; the refreshed userInfo carries it.
class getFriendInfo : public Protocol {
public:
    enum getFriendTypes : int32_t { list = 1, pending = 2, application = 3, recommended = 4 };

    getFriendInfo() : Protocol("getFriendInfo") {}
    bool Create(getFriendTypes type);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
