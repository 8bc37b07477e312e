/*
 * Keeps the four seat plates and the turn marker in step with the match. Callers name a seat, Item
 * turns it into a table position, and the plate there does the work; a seat outside 0 to 3 or a
 * missing plate is ignored. Some values are pulled from the player in every frame, such as the
 * card count, while effects, stamps and glow sticks are pushed by calls. Init must come first, as
 * it binds the players and resets the marker.
 */
#include "babanuki/views/MemberInfoView.h"

#include <algorithm>
#include <string>

#include "babanuki/model/Game.h"
#include "babanuki/model/Player.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/views/CardMath.h"
#include "babanuki/views/FxCyalume.h"
#include "babanuki/views/SeatLooks.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/Common_Card.h"

namespace morvane::babanuki {

// Can be called again for a new match: it removes the old rank mark, stamp and sticks.
// isLargeCardMode is not reset, so the chosen card size carries over.
void MemberInfoViewItem::Init(std::shared_ptr<Player> player) {
    player_ = std::move(player);
    if (text_name && player_) {
        // A player's name is outside text: shown as it stands, never as markup.
        text_name->richText = false;
        text_name->SetText(player_->playerName);
        text_name->SetColor(
            SeatLooks::NameColor(*player_, color_name_normal, color_name_honnin, color_name_geinin));
    }
    const bool hasIcon = player_ && player_->iconId != 0;
    if (node_icon) node_icon->SetActive(hasIcon);
    if (hasIcon) SetIconFace();
    const bool hasCard = player_ && player_->oshiCardId != 0;
    if (instance_card) instance_card->SetActive(hasCard);
    if (hasCard && instance_card) {
        instance_card->SetCardData(player_->oshiCardId, nullptr, nullptr, nullptr, true);
        // Taps are taken by the holder's own surface, not by the card.
        instance_card->EnableTap(false);
        UpdateCardSize();
    } else {
        // UpdateCardSize shows one of the two holders, so without a card both have to be hidden
        // here.
        if (node_card) node_card->SetActive(false);
        if (node_card_l) node_card_l->SetActive(false);
    }
    SeatLooks::ShowSyougou(instance_syogo, player_.get());
    if (instance_shutamp) instance_shutamp->Hide();
    shutampTimer = 0;
    if (node_cyalume) node_cyalume->SetActive(true);
    for (FxCyalume* stick : fx_cyalumes) {
        if (stick) stick->Init();
    }
    ClearFx();
}

void MemberInfoViewItem::ShakeCyalume(const std::vector<int32_t>& cyalumeIdList) {
    // An empty list leaves the sticks as they are; it does not put them away.
    if (cyalumeIdList.empty()) return;
    // A longer list than the plate holds shows its first five.
    const size_t shown = std::min<size_t>(cyalumeIdList.size(), kCyalumes);
    for (size_t i = 0; i < fx_cyalumes.size(); ++i) {
        FxCyalume* stick = fx_cyalumes[i];
        if (!stick) continue;
        // UpdateObjects shows a stick of a known colour and hides every other.
        if (i >= shown) {
            stick->cyalumeId = 0;
            stick->UpdateObjects();
            continue;
        }
        // The number of sticks shown picks the row of angles. Three ids use row 2 for sticks 0 to
        // 2, and sticks 3 and 4 are hidden.
        if (platform::SceneObject* holder = stick->Parent())
            holder->SetLocalRotation({0, 0, kCyalumeAngles[shown - 1][i]});
        // The id goes first because the next two calls read it, and the stick is made visible
        // before its shake is triggered.
        stick->cyalumeId = cyalumeIdList[i];
        stick->UpdateObjects();
        stick->Shake();
    }
}

void MemberInfoViewItem::SetIconFace() {
    const IngameAssets* assets = IngameAssets::Instance();
    if (!icon_face || !assets || !player_ || player_->iconId == 0) return;
    // OnFrame comes through here in every frame, so the sprite is set only when it differs.
    if (auto face = assets->GetIconFace(player_->iconId); face != icon_face->GetSprite()) {
        icon_face->SetSprite(std::move(face));
    }
}

void MemberInfoViewItem::ShowShutamp(std::shared_ptr<platform::Sprite> sprite) {
    if (!sprite || !instance_shutamp) return;
    instance_shutamp->Show(std::move(sprite));
    // A new stamp sets the full time again, so it is not cut short by what was left of the
    // previous one.
    shutampTimer = kShutampSeconds;
}

void FxShutamp::Show(std::shared_ptr<platform::Sprite> sprite) {
    if (!sprite || !shutampIcon) return;
    shutampIcon->SetSprite(std::move(sprite));
    // Hidden and shown again, so a second stamp restarts the bubble.
    SetActive(false);
    SetActive(true);
}

void MemberInfoViewItem::UpdateCardSize() {
    // Both holders are needed, since one is shown and the other hidden; without either the card
    // stays where it is.
    if (!instance_card || !node_card || !node_card_l) return;
    platform::SceneObject* holder = isLargeCardMode ? node_card_l : node_card;
    instance_card->SetParent(holder);
    // Below the holder's tap surface, which then stays on top.
    instance_card->SetAsFirstSibling();
    // Position and scale are reset after the change of parent, so the card takes its size and
    // place from the new holder alone.
    instance_card->Rect().anchoredPosition = {0, 0};
    instance_card->SetLocalPosition({0, 0, 0});
    instance_card->SetLocalScale({1, 1, 1});
    instance_card->MarkRectChanged();
    node_card->SetActive(!isLargeCardMode);
    node_card_l->SetActive(isLargeCardMode);
}

void MemberInfoViewItem::OnClickCardSize() {
    isLargeCardMode = !isLargeCardMode;
    UpdateCardSize();
}

void MemberInfoViewItem::Restart(platform::SceneObject* fx) {
    if (!fx) return;
    // Hidden and shown again, so its clip starts over.
    fx->SetActive(false);
    fx->SetActive(true);
}

void MemberInfoViewItem::ClearFx() {
    if (platform::SceneObject* mark = instance_fx_junni_.Get()) platform::Destroy(mark);
    instance_fx_junni_ = {};
    for (platform::SceneObject* fx : {instance_fx_agari, instance_fx_lose, instance_fx_shuffle}) {
        if (fx) fx->SetActive(false);
    }
}

void MemberInfoViewItem::ShowJunni(const platform::Template& mark) {
    // The old mark goes before the new template is checked, so an invalid template simply leaves
    // the plate without a mark.
    if (platform::SceneObject* shown = instance_fx_junni_.Get()) platform::Destroy(shown);
    instance_fx_junni_ = {};
    if (!mark.Valid() || !node_fx_junni) return;
    if (platform::SceneObject* made = platform::Instantiate(mark, node_fx_junni)) {
        made->SetActive(true);
        instance_fx_junni_ = made->RefAs<platform::SceneObject>();
    }
}

void MemberInfoViewItem::OnFrame() {
    // A plate without a player has nothing to poll and keeps what Init gave it.
    if (!player_) return;
    // The face may arrive after the plate was set up.
    SetIconFace();
    if (shutampTimer > 0) {
        shutampTimer -= GetRuntime()->DeltaTime();
        if (shutampTimer <= 0) {
            shutampTimer = 0;
            if (instance_shutamp) instance_shutamp->Hide();
        }
    }
    if (text_cards) text_cards->SetText(std::to_string(player_->deck.size()) + "枚");
    // The item icon is for the other seats' plates only, and disappears when their count reaches
    // 0.
    if (icon_shuffleItem) icon_shuffleItem->SetActive(!isPlayer && player_->shuffleItemCnt > 0);
}

MemberInfoViewItem* MemberInfoView::Item(int32_t seat) const {
    if (seat < 0 || seat > 3) return nullptr;
    return members[Game::Instance().SeatIndex(seat)];
}

void MemberInfoView::Init() {
    const Game& game = Game::Instance();
    for (int32_t p = 0; p < 4; ++p) {
        if (members[p]) members[p]->Init(game.players[game.IndexFromMe(p)]);
    }
    // With -1 in both, the first turn places the marker directly instead of sliding it from a
    // stale spot.
    lastTebanIndex = -1;
    moveTo_ = -1;
    if (movableFxTurn) movableFxTurn->SetActive(false);
}

// Rebuilds the marker and the rank marks from the match state without a slide. A current player of
// -1 means there is no turn to show, and a ranking of 0 gets no mark.
void MemberInfoView::Refresh() {
    const Game& game = Game::Instance();
    if (game.currentPlayerIndex != -1) RefreshTeban(game.currentPlayerIndex, true);
    for (int32_t s = 0; s < 4; ++s) {
        const Player* p = game.Player(s);
        if (p && p->ranking > 0) ShowJunni(s, p->ranking);
    }
}

void MemberInfoView::RefreshTeban(int32_t who, bool immidiate) {
    // Naming the same seat again returns here, so repeated calls do not restart a slide.
    if (who < 0 || who == lastTebanIndex || !movableFxTurn) return;
    const bool first = lastTebanIndex < 0;
    lastTebanIndex = who;
    movableFxTurn->SetActive(true);
    const int32_t position = Game::Instance().SeatIndex(who);
    if (position == moveTo_ && !immidiate) return;
    moveTo_ = position;
    // The slide starts from where the marker is now, even if the previous slide has not finished.
    curPosition_ = movableFxTurn->LocalTransform().position;
    if (first || immidiate) {
        moving_ = false;
        lerp_ = 1;
        // Run at once so that the marker is in place without waiting for the next frame.
        OnFrame();
    } else {
        moving_ = true;
        lerp_ = 0;
    }
}

void MemberInfoView::OnFrame() {
    if (!movableFxTurn || moveTo_ < 0 || !members[moveTo_]) return;
    // The target is read anew in each frame, so the marker follows a plate that moves.
    const platform::Vec2 plate = members[moveTo_]->Rect().anchoredPosition;
    const Vec3 target = Vec3{plate.x, plate.y, 0} + offset_normal;
    Vec3 position = target;
    if (moving_ && lerp_ < 1) {
        // Each frame covers a share of what remains: at 60 frames a second a sixth, giving 0.167,
        // 0.306, 0.421 and passing 0.99 after 26 frames, about 0.43 s. The clamp makes a frame of
        // 0.1 s or longer arrive in one step without overshooting.
        lerp_ += (1 - lerp_) * Clamp01(10 * GetRuntime()->DeltaTime());
        position = Lerp(curPosition_, target, Clamp01(lerp_));
        if (lerp_ > 0.99f) {
            lerp_ = 1;
            moving_ = false;
        }
    }
    movableFxTurn->Rect().anchoredPosition = {position.x, position.y};
    // RefreshTeban takes the start of the next slide from this transform, so it is written along
    // with the anchored position.
    movableFxTurn->LocalTransform().position = position;
}

void MemberInfoView::ClearFx() {
    for (MemberInfoViewItem* item : members) {
        if (item) item->ClearFx();
    }
    // lastTebanIndex is kept, so the marker comes back when RefreshTeban names a different seat or
    // after Init.
    if (movableFxTurn) movableFxTurn->SetActive(false);
}

void MemberInfoView::ShowFxAgari(int32_t who) {
    if (MemberInfoViewItem* item = Item(who)) item->ShowFxAgari();
}
void MemberInfoView::ShowFxLose(int32_t who) {
    if (MemberInfoViewItem* item = Item(who)) item->ShowFxLose();
}
void MemberInfoView::ShowFxShuffle(int32_t who) {
    if (MemberInfoViewItem* item = Item(who)) item->ShowFxShuffle();
}

void MemberInfoView::ShowJunni(int32_t who, int32_t ranking) {
    MemberInfoViewItem* item = Item(who);
    // Rankings run from 1 to 4 and the templates from 0, so ranking 2 uses entry 1; other values
    // are ignored.
    if (item && ranking >= 1 && ranking <= 4)
        item->ShowJunni(templateFxJunni[static_cast<size_t>(ranking - 1)]);
}

void MemberInfoView::ShakeCyalume(int32_t who, const std::vector<int32_t>& cyalumeIdList) {
    if (MemberInfoViewItem* item = Item(who)) item->ShakeCyalume(cyalumeIdList);
}

void MemberInfoView::ShowShutamp(int32_t who, int32_t shutampId) {
    const IngameAssets* assets = IngameAssets::Instance();
    MemberInfoViewItem* item = Item(who);
    if (assets && item) item->ShowShutamp(assets->GetShutamp(shutampId));
}

}  // namespace morvane::babanuki
