/*
 * Moves another seat's hand between its place at the table and the front, and reports which card
 * the local player takes. StartSelect and EndSelect set moveDirection_, OnUpdate advances
 * lerpSelect from it, and UpdateLayout blends the hand's pose by that value. Pointer input counts
 * once the hand has fully arrived. routineCnt_ goes up when a move starts and down when it ends.
 */
#include "babanuki/views/OtherDeckView.h"

#include <algorithm>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/Player.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/TrumpCard.h"
#include "platform/runtime/Runtime.h"

namespace morvane::babanuki {

void OtherDeckView::Init(DeckView* deckView, std::shared_ptr<Player> player) {
    DeckLayout::Init(deckView, std::move(player));
    isSelectingCard = false;
}

void OtherDeckView::OnUpdate() {
    const float dt = GetRuntime()->DeltaTime();
    if (moveDirection_ > 0) {
        // At 4 per second the whole way takes a quarter of a second.
        lerpSelect = std::min(lerpSelect + dt * 4, 1.0f);
        if (lerpSelect >= 1) {
            moveDirection_ = 0;
            isSelectingCard = true;
            routineCnt_ = std::max(0, routineCnt_ - 1);
        }
    } else if (moveDirection_ < 0) {
        lerpSelect = std::max(lerpSelect - dt * 4, 0.0f);
        if (lerpSelect <= 0) {
            moveDirection_ = 0;
            routineCnt_ = std::max(0, routineCnt_ - 1);
        }
    }
    UpdateSelection();
    UpdateLayout(false);
}

void OtherDeckView::UpdateSelection() {
    if (!isSelectingCard || !deckView_) return;
    Vec3 point;
    if (deckView_->PointerPoint(point)) {
        TrumpCard* hit = GetPointedCard(point);
        if (hit && !firstSelectedCard_) firstSelectedCard_ = hit;
        lastSelectedCard_ = hit;
        return;
    }
    // A take needs the release on the card the press first touched. Sliding off makes
    // lastSelectedCard_ null and cancels it; sliding back restores it. The index reported is the
    // position in deck_.
    if (firstSelectedCard_ && firstSelectedCard_ == lastSelectedCard_) {
        const auto it = std::find(deck_.begin(), deck_.end(), firstSelectedCard_);
        if (it != deck_.end()) deckView_->OnSelectTake(static_cast<int32_t>(it - deck_.begin()));
    }
    firstSelectedCard_ = lastSelectedCard_ = nullptr;
}

void OtherDeckView::UpdateLayout(bool immidiate) {
    if (deck_.empty() || cardLayoutList_.empty()) return;
    const float dt = GetRuntime() ? GetRuntime()->DeltaTime() : 0;
    Vec3 base = HandPosition();
    float rotation = HandRotation();
    float scale = card_scale;
    if (lerpSelect > 0 && deckView_) {
        const float s = Clamp01(lerpSelect);
        const Vec3 select = deckView_->CalcSelectPosition();
        base.x = Lerp(base.x, select.x, s);
        base.y = Lerp(base.y, select.y, s);
        // Depth is not blended: it switches to the front value as soon as the hand starts to move,
        // while x, y, rotation and scale follow gradually.
        base.z = select.z;
        rotation = LerpAngle(rotation, 0, lerpSelect);
        scale = Lerp(card_scale, scaleSelect, s);
    }
    LayoutCards(base, rotation, scale, immidiate, Clamp01(dt * lerpSpeed), Clamp01(dt * 20),
                dt * lerpSpeedRot, nullptr);
}

void OtherDeckView::Recode(bool outlineJoker) {
    if (!player_) return;
    // Stops at the shorter of the two lists, so cards without a model entry keep their code and
    // outline.
    for (size_t k = 0; k < deck_.size() && k < player_->deck.size(); ++k) {
        deck_[k]->cardId = player_->deck[k].cardId;
        deck_[k]->UpdateUV();
        deck_[k]->showOutline = outlineJoker && BabanukiConst::IsJoker(deck_[k]->cardId);
    }
}

void OtherDeckView::StartSelect(const std::vector<int32_t>* apeelIndexList) {
    isSelectingCard = false;
    firstSelectedCard_ = lastSelectedCard_ = nullptr;
    routineCnt_ += 1;
    const Player* me = Game::Instance().MyPlayer();
    Recode(me && me->jokerGlassesState == Player::Using);
    // Old marks are wiped first, so that just the appeals passed in remain; indices outside the
    // hand are ignored.
    for (TrumpCard* card : deck_) {
        card->selected = false;
        card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
    }
    if (apeelIndexList) {
        for (int32_t i : *apeelIndexList) {
            if (i >= 0 && static_cast<size_t>(i) < deck_.size()) deck_[i]->selected = true;
        }
    }
    moveDirection_ = 1;
}

void OtherDeckView::EndSelect() {
    isSelectingCard = false;
    ClearSelect();
    // A hand still coming forward turns back; one that is in front goes back.
    if (moveDirection_ == 0 && lerpSelect > 0) routineCnt_ += 1;
    if (moveDirection_ > 0 || lerpSelect > 0) moveDirection_ = -1;
}

void OtherDeckView::OnUseJokerGlasses() {
    if (isSelectingCard) Recode(true);
}

void OtherDeckView::DropCard(const std::vector<int32_t>& cardIdList, OnReadyDrop onReadyDrop) {
    std::vector<TrumpCard*> dropped;
    // Cards are taken from the back and given the dropped codes, without searching for a match.
    // Dropping 7 and 20 from five cards turns the fifth into 7 and the fourth into 20. If the hand
    // runs out, fewer cards are handed over.
    for (int32_t id : cardIdList) {
        if (deck_.empty()) break;
        TrumpCard* card = deck_.back();
        deck_.pop_back();
        card->cardId = id;
        card->UpdateUV();
        card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
        dropped.push_back(card);
    }
    if (onReadyDrop) onReadyDrop(dropped);
    cardLayoutList_ = CalcLayout(static_cast<int32_t>(deck_.size()));
}

void OtherDeckView::OpenHand() {
    if (deck_.empty()) return;
    cardLayoutList_ = CalcLayout(static_cast<int32_t>(deck_.size()));
    for (size_t i = 0; i < deck_.size() && i < cardLayoutList_.size(); ++i) {
        if (player_ && i < player_->deck.size()) deck_[i]->cardId = player_->deck[i].cardId;
        deck_[i]->UpdateUV();
        deck_[i]->SetUra(false, 0.3f);
        Pose p = SlotPose(cardLayoutList_[i]);
        p.position = p.position + RotateZ({0, 0.1f, 0}, HandRotation());
        deck_[i]->MoveTo(p, 0.3f);
    }
    // With deck_ empty UpdateLayout returns early, so it does not pull the cards back from the
    // move just begun.
    deck_.clear();
}

}  // namespace morvane::babanuki
