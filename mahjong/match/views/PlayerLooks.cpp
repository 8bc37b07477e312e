/*
 * Fills in a player's name label and finds the face picture; both accept a null player, so a panel
 * can pass an empty seat straight through.
 */
#include "mahjong/match/views/PlayerLooks.h"

#include "mahjong/rules/Player.h"
#include "match/ingame/IngameAssetsBase.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

constexpr platform::Color kNameHonnin{0.85f, 0.3f, 0.55f, 1};
constexpr platform::Color kNameGeinin{0.75f, 0.5f, 0.1f, 1};

}  // namespace

void PlayerLooks::ShowName(platform::Text* text, const Player* player) {
    if (!text) return;
    // A name is the player's own text: shown as written, never as markup.
    text->richText = false;
    // Without a player the label is emptied rather than left alone, so a reused panel keeps no old
    // name.
    text->SetText(player ? player->playerName : "");
    const Player::USERTYPE type = player ? player->UserType() : Player::NORMAL;
    text->SetColor(type == Player::HONNIN ? kNameHonnin : type == Player::GEININ ? kNameGeinin : Theme::kInk);
}

std::shared_ptr<platform::Sprite> PlayerLooks::Face(const Player* player) {
    IngameAssetsBase* assets = IngameAssetsBase::Instance();
    return assets && player ? assets->GetIconFace(player->iconId) : nullptr;
}

}  // namespace morvane::mahjong
