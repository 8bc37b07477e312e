#include "babanuki/views/SeatLooks.h"

#include "babanuki/model/Player.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane::babanuki {

const platform::Color& SeatLooks::NameColor(const Player& player, const platform::Color& normal,
                                            const platform::Color& honnin, const platform::Color& geinin) {
    const auto type = player.UserType();
    return type == Player::HONNIN ? honnin : type == Player::GEININ ? geinin : normal;
}

void SeatLooks::ShowSyougou(SyougouBase* badge, const Player* player) {
    if (!badge) return;
    const bool shown = player && player->syogoId != 0;
    badge->SetActive(shown);
    if (shown) badge->SetData(player->syogoId, player->syogoCnt);
}

}  // namespace morvane::babanuki
