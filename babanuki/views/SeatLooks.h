#pragma once

#include <cstdint>

#include "platform/render/Color.h"

namespace morvane {
class SyougouBase;
}

namespace morvane::babanuki {

class Player;

// How the Old Maid views show a seat the same way everywhere.
struct SeatLooks {
    // The name's colour by player kind: a member, a guest, anyone else.
    static const platform::Color& NameColor(const Player& player, const platform::Color& normal,
                                            const platform::Color& honnin, const platform::Color& geinin);
    // The title badge bound to the seat's title, shown exactly for a title other than 0.
    static void ShowSyougou(SyougouBase* badge, const Player* player);
};

}  // namespace morvane::babanuki
