/*
 * Fills the widgets of one seat from its Player: name, favourite card and title badge. A null
 * widget makes each Show function return at once. A null player hides the card and the badge, but
 * leaves the name text as it was.
 */
#include "babanuki/views/SeatLooks.h"

#include "babanuki/model/Player.h"
#include "platform/ui/Text.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane::babanuki {

const platform::Color& SeatLooks::NameColor(const Player& player, const platform::Color& normal,
                                            const platform::Color& honnin, const platform::Color& geinin) {
    const auto type = player.UserType();
    // Any kind other than HONNIN and GEININ falls to normal. The result refers to one of the
    // caller's colours, so it must not outlive that argument.
    return type == Player::HONNIN ? honnin : type == Player::GEININ ? geinin : normal;
}

void SeatLooks::ShowName(platform::Text* text, const Player* player, const platform::Color& normal,
                         const platform::Color& honnin, const platform::Color& geinin) {
    if (!text || !player) return;
    // A player's name is outside text: shown as it stands, never as markup.
    text->richText = false;
    text->SetText(player->playerName);
    text->SetColor(NameColor(*player, normal, honnin, geinin));
}

void SeatLooks::ShowCard(Common_Card* card, const Player* player) {
    if (!card) return;
    const bool hasCard = player && player->oshiCardId != 0;
    // A hidden card keeps the data it had last, as id 0 is never passed on to it.
    card->SetActive(hasCard);
    if (hasCard) card->SetCardData(player->oshiCardId, nullptr, nullptr, nullptr, true);
}

void SeatLooks::ShowSyougou(SyougouBase* badge, const Player* player) {
    if (!badge) return;
    const bool shown = player && player->syogoId != 0;
    badge->SetActive(shown);
    if (shown) badge->SetData(player->syogoId, player->syogoCnt);
}

}  // namespace morvane::babanuki
