/*
 * Fills a row for another player from a PlayerSummary: the texts first, then the card, the icon
 * and the title badge. Each widget pointer is tested before use, so a layout may leave some of
 * them out. Card and badge are instantiated from templates under their parent objects, while the
 * icon comes through a callback and may appear after SetData has returned.
 */
#include "outgame/social/FriendItemBase.h"

#include <string>

#include "data/MasterData.h"
#include "data/PlayerSummary.h"
#include "ui/widgets/Common_Card_Base.h"
#include "ui/widgets/IconManager.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {

void FriendItemBase::SetData(const PlayerSummary& player) {
    SetFriendData(player);
    SetCard(player.cardId);
    SetIcon(player.iconId);
    SetSyogo(player.syogoId, player.syogoCnt);
}

void FriendItemBase::SetFriendData(const PlayerSummary& player) {
    // Names and the server's last-play text come from other players: never markup.
    for (platform::Text* text : {txtName, txtRank, txtLastPlaye, txtOshimen}) {
        if (text) text->richText = false;
    }
    if (txtName) {
        txtName->SetText(player.playerName);
        txtName->SetColor(nameColors.Of(player.userType));
    }
    if (txtRank) txtRank->SetText(std::to_string(player.playerRank));
    if (txtLastPlaye) txtLastPlaye->SetText("最終プレイ:" + player.lastPlayMsg);
    const auto& members = MasterData::Instance().mstIdolMemberList;
    // A memberId without a master record leaves the favourite-member text as it was.
    if (const MstIdolMember* member = members ? members->FindById(player.memberId) : nullptr) {
        if (txtOshimen) txtOshimen->SetText(member->memberName);
    }
}

void FriendItemBase::SetCard(int cardId) {
    const auto& cards = MasterData::Instance().mstIdolCardList;
    const MstIdolCard* card = cards ? cards->FindByCardId(cardId) : nullptr;
    if (!card || !goCard) return;
    if (auto* widget = platform::Instantiate<Common_Card_Base>(cardTemplate, goCard))
        widget->SetCardData(card, nullptr, nullptr, nullptr, true);
}

void FriendItemBase::SetIcon(int iconId) {
    // Hidden until a sprite arrives, so a null sprite leaves no icon rather than an earlier one.
    if (imgIcon) imgIcon->SetActive(false);
    IconManager::GetPlayerIcon(
        iconId, platform::Guard(RefAs<FriendItemBase>(), [](FriendItemBase& self, auto sprite) {
            if (!sprite || !self.imgIcon) return;
            self.imgIcon->SetSprite(sprite);
            self.imgIcon->SetActive(true);
        }));
}

void FriendItemBase::SetSyogo(int syogoId, int syogoCnt) {
    if (!goSyougou) return;
    // Hidden first, so an id of 0 or below, or a badge that cannot be made, leaves the title area
    // out of sight.
    goSyougou->SetActive(false);
    if (syogoId <= 0) return;
    auto* badge = platform::Instantiate<SyougouUI>(syougouTemplate, goSyougou);
    if (!badge) return;
    badge->SetData(syogoId, syogoCnt);
    goSyougou->SetActive(true);
}

}  // namespace morvane
