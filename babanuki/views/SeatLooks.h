#pragma once

#include <cstdint>

#include "platform/render/Color.h"

namespace platform {
class Text;
}

namespace morvane {
class Common_Card;
class SyougouBase;
}  // namespace morvane

namespace morvane::babanuki {

class Player;

// How the Old Maid views show a seat the same way everywhere.
struct SeatLooks {
    // The name's colour by player kind: a member, a guest, anyone else.
    static const platform::Color& NameColor(const Player& player, const platform::Color& normal,
                                            const platform::Color& honnin, const platform::Color& geinin);
    // The seat's name as written (never markup) in the colour of its kind; nothing without a seat.
    static void ShowName(platform::Text* text, const Player* player, const platform::Color& normal,
                         const platform::Color& honnin, const platform::Color& geinin);
    // The seat's favourite card (its picture cached), shown exactly when the seat has one.
    static void ShowCard(Common_Card* card, const Player* player);
    // The title badge bound to the seat's title, shown exactly for a title other than 0.
    static void ShowSyougou(SyougouBase* badge, const Player* player);
};

}  // namespace morvane::babanuki
