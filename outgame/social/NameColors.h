#pragma once

#include "platform/render/Color.h"

namespace morvane {

// The three colours of a player's name by account kind (userData::USER_TYPE): a guest celebrity's
// account (3), a member's own account (2) and every other.
struct NameColors {
    platform::Color nameColorUser{0.22f, 0.17f, 0.22f, 1};
    platform::Color nameColoridol{0.93f, 0.42f, 0.60f, 1};
    platform::Color nameColorGeininn{0.2f, 0.5f, 0.85f, 1};

    platform::Color Of(int userType) const {
        if (userType == 3) return nameColorGeininn;
        if (userType == 2) return nameColoridol;
        return nameColorUser;
    }
};

}  // namespace morvane
