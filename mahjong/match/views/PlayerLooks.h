#pragma once

#include <memory>

namespace platform {
struct Sprite;
class Text;
}  // namespace platform

namespace morvane::mahjong {

class Player;

// How the mahjong table's panels show a player the same way everywhere.
struct PlayerLooks {
    // The player's name as written (plain, never markup), coloured by account kind (a member, a guest,
    // anyone else); none: empty.
    static void ShowName(platform::Text* text, const Player* player);
    // The player's icon picture, or null without a player, without the in-match pictures or without one.
    static std::shared_ptr<platform::Sprite> Face(const Player* player);
};

}  // namespace morvane::mahjong
