#pragma once

#include <cstdint>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Clears "new" marks the player has looked at.
class resetNewFlg : public Protocol {
public:
    enum FlagType : int32_t {
        flg_card = 1,
        flg_icon = 2,
        flg_syougou = 3,
        flg_syutamp = 4,
        flg_friend_list = 5,
        flg_friend_pending = 6,
        flg_cyalume = 7,
    };

    resetNewFlg() : Protocol("resetNewFlg") {}
    // Parallel lists of decimal numbers joined by "|": element i of targetTypes is a FlagType, element
    // i of targetIds the id whose mark is cleared (0: every mark of that kind).
    bool Create(const std::string& targetTypes, const std::string& targetIds);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
