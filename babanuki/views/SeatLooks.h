#pragma once

#include <cstdint>

#include "platform/render/Color.h"

namespace platform {
class Image;
}

namespace morvane::babanuki {

class Player;

// How the Old Maid views show a seat the same way everywhere.
struct SeatLooks {
    // The name's colour by player kind: a member, a guest, anyone else.
    static const platform::Color& NameColor(const Player& player, const platform::Color& normal,
                                            const platform::Color& honnin, const platform::Color& geinin);
    // The title's icon: hidden for title 0 and until its picture arrives.
    static void ShowSyougou(platform::Image* image, int32_t syogoId);
};

}  // namespace morvane::babanuki
