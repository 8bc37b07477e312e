/*
 * Runs the local player's own hand: raising and lowering it, marking cards as appealed, dragging
 * them to a new place and reordering them by button. Each OnUpdate advances the rise, then reads
 * the pointer, then lays out the cards, so a drag shows in the same frame. enableSort gates both
 * pointer input and the sort button, and auto play switches both off. The order of deck_ is the
 * order on screen, while appeal marks are also written to the player's model.
 */
#include "babanuki/views/PlayerDeckView.h"

#include <algorithm>
#include <cmath>

#include "babanuki/model/Game.h"
#include "babanuki/model/Player.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/TrumpCard.h"
#include "babanuki/views/UIGroup.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"

namespace morvane::babanuki {

void PlayerDeckView::Init(DeckView* deckView, std::shared_ptr<Player> player) {
    DeckLayout::Init(deckView, std::move(player));
    enableSort = false;
    lerpSpeed = 10;
}

// Drops the press in progress without toggling or moving anything. Callers run it before cards
// leave deck_, so neither pointer outlives its card's place in the hand.
void PlayerDeckView::ClearSelect() {
    for (TrumpCard* card : {selectedCard_, draggingCard_}) {
        if (card) card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
    }
    isPressed_ = false;
    selectedCard_ = nullptr;
    draggingCard_ = nullptr;
}

void PlayerDeckView::LockDeck() {
    enableSort = false;
    ClearSelect();
}

Vec3 PlayerDeckView::RiseBase() const {
    return Lerp(HandPosition(), HandPosition() + positionSelect, Clamp01(lerpSelect));
}

// Where slot i lies at the current rise, with the offset scaled and turned along with the hand.
// The index is not checked and must be below the size of cardLayoutList_.
Pose PlayerDeckView::RisenSlot(size_t i) const {
    const CardLayout& slot = cardLayoutList_[i];
    Pose p;
    p.position = RiseBase() + RotateZ(slot.position * card_scale, HandRotation());
    p.rotation = HandRotation() + slot.rotation;
    p.scale = card_scale;
    return p;
}

void PlayerDeckView::OnUpdate() {
    const float dt = GetRuntime()->DeltaTime();
    if (riseDirection_ > 0) {
        lerpSelect = std::min(lerpSelect + dt * 6, 1.0f);
        if (lerpSelect >= 1) {
            riseDirection_ = 0;
            routineCnt_ = 0;
        }
    } else if (riseDirection_ < 0) {
        lerpSelect = std::max(lerpSelect - dt * 6, 0.0f);
        if (lerpSelect <= 0) {
            riseDirection_ = 0;
            routineCnt_ = 0;
            // Unlocking waits until the hand is fully down, about a sixth of a second from the
            // top.
            UnlockDeck();
        }
    }
    UpdateSelection();
    UpdateLayout(false);
    if (UIGroup* group = UIGroup::Instance()) {
        const bool show = !deck_.empty() && enableSort && !Game::Instance().autoPlayActive;
        // The handler may run later than this frame, so it fetches the view again and rechecks
        // enableSort.
        group->ShowButtonSort(show, [self = RefAs<PlayerDeckView>()] {
            if (PlayerDeckView* view = self.Get(); view && view->enableSort) {
                AudioManager::PlayButtonSE();
                view->SortDeck();
            }
        });
    }
}

// One press goes through stages: the first held frame picks a card, a sideways move turns the pick
// into a drag, and a release without a drag toggles the appeal mark.
void PlayerDeckView::UpdateSelection() {
    if (Game::Instance().autoPlayActive) {
        ClearSelect();
        return;
    }
    if (!enableSort || !deckView_) return;
    Vec3 point;
    const bool held = deckView_->PointerPoint(point);
    if (held) {
        posPressCurrent_ = point;
        if (draggingCard_ && !cardLayoutList_.empty()) {
            draggingCardPosition_ = posPressCurrent_ - draggingCardOffset_;
            const float first = RisenSlot(0).position.x,
                        last = RisenSlot(cardLayoutList_.size() - 1).position.x;
            // The slots may run in either direction along x, hence the min and max.
            draggingCardPosition_.x =
                std::clamp(draggingCardPosition_.x, std::min(first, last), std::max(first, last));
            posPressCurrent_ = draggingCardPosition_ + draggingCardOffset_;
            size_t j = 0;
            for (size_t k = 0; k < cardLayoutList_.size(); ++k) {
                // Takes the first slot no more than 0.06 to the left of the card. With slots at 0,
                // 0.2 and 0.4, a card at 0.25 gets slot 1 and one at 0.3 gets slot 2.
                if (RisenSlot(k).position.x + 0.06f >= draggingCardPosition_.x) {
                    j = k;
                    break;
                }
            }
            const Pose slotJ = RisenSlot(j);
            draggingCardPosition_.y = slotJ.position.y;
            draggingCardPosition_.z = slotJ.position.z - 0.01f;
            draggingCardRotation_ = slotJ.rotation;
            const auto it = std::find(deck_.begin(), deck_.end(), draggingCard_);
            if (it != deck_.end() && static_cast<size_t>(it - deck_.begin()) != j) {
                deck_.erase(it);
                // The position counts after the removal: moving A to slot 2 in A B C D gives B C A
                // D. The min keeps it valid in the shortened list. The model's deck is not
                // reordered here.
                deck_.insert(deck_.begin() + static_cast<std::ptrdiff_t>(std::min(j, deck_.size())),
                             draggingCard_);
            }
            if (draggingCard_->selected) {
                draggingCardPosition_ =
                    draggingCardPosition_ + RotateZ({0, selected_offset * card_scale, 0}, HandRotation());
            }
        } else if (!selectedCard_) {
            TrumpCard* card = GetPointedCard(posPressCurrent_);
            // isPressed_ is still false on the first held frame alone, so a press that begins
            // beside the cards cannot pick one by sliding onto it.
            if (card && !card->isBusy() && !isPressed_) {
                posPressStart_ = posPressCurrent_;
                selectedCard_ = card;
            }
        } else if (deck_.size() > 1 && std::abs(posPressCurrent_.x - posPressStart_.x) > 0.02f) {
            draggingCard_ = selectedCard_;
            selectedCard_ = nullptr;
            const Pose p = draggingCard_->GetPose();
            // Keeps the grip point, so the card does not jump to the pointer when the drag begins.
            draggingCardOffset_ = posPressCurrent_ - p.position;
            draggingCardPosition_ = p.position;
            draggingCardRotation_ = p.rotation;
        }
        isPressed_ = true;
        return;
    }
    // posPressCurrent_ still holds the last held point. After a drag selectedCard_ is null, so
    // letting go does not toggle the mark.
    if (selectedCard_ && GetPointedCard(posPressCurrent_) == selectedCard_) {
        selectedCard_->selected = !selectedCard_->selected;
        if (player_) {
            for (CardInfo& info : player_->deck) {
                if (info.cardId == selectedCard_->cardId) {
                    info.appealed = selectedCard_->selected;
                    break;
                }
            }
        }
    }
    ClearSelect();
}

void PlayerDeckView::UpdateLayout(bool immidiate) {
    if (deck_.empty() || cardLayoutList_.empty()) return;
    const float dt = GetRuntime() ? GetRuntime()->DeltaTime() : 0;
    // The other cards make room twice as fast during a drag: at 0.02 s a frame and speed 10, t is
    // 0.4 instead of 0.2.
    const float k = draggingCard_ ? 2.0f : 1.0f;
    const float t = Clamp01(dt * lerpSpeed * k);
    const float tz = draggingCard_ ? 1.0f : Clamp01(dt * 20);
    LayoutCards(RiseBase(), HandRotation(), card_scale, immidiate, t, tz, dt * lerpSpeed * k, draggingCard_);
    if (draggingCard_ && !draggingCard_->isBusy()) {
        draggingCard_->SetPose({draggingCardPosition_, draggingCardRotation_, card_scale});
    }
}

void PlayerDeckView::SortDeck() {
    if (!enableSort || !player_) return;
    player_->ShuffleDeck(deckView_->random());
    std::vector<TrumpCard*> sorted;
    std::vector<TrumpCard*> rest = deck_;
    // Follows the model's new order by code, using each view card once. With the model at 3 1 2
    // and cards 1 2 9 3, the result is 3 1 2 9: cards without an entry go last in their old order.
    for (const CardInfo& info : player_->deck) {
        const auto it =
            std::find_if(rest.begin(), rest.end(), [&](TrumpCard* c) { return c->cardId == info.cardId; });
        if (it == rest.end()) continue;
        (*it)->selected = info.appealed;
        sorted.push_back(*it);
        rest.erase(it);
    }
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    deck_ = std::move(sorted);
}

void PlayerDeckView::DropCard(const std::vector<int32_t>& cardIdList, OnReadyDrop onReadyDrop) {
    ClearSelect();
    std::vector<TrumpCard*> dropped;
    // Finds the actual card by its code, unlike the other seats' hands; codes not in the hand are
    // skipped.
    for (int32_t id : cardIdList) {
        const auto it =
            std::find_if(deck_.begin(), deck_.end(), [id](TrumpCard* c) { return c->cardId == id; });
        if (it == deck_.end()) continue;
        (*it)->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
        dropped.push_back(*it);
        deck_.erase(it);
    }
    if (onReadyDrop) onReadyDrop(dropped);
    cardLayoutList_ = CalcLayout(static_cast<int32_t>(deck_.size()));
}

void PlayerDeckView::OpenHand() {
    ClearSelect();
    enableSort = false;
    for (size_t i = 0; i < deck_.size() && i < cardLayoutList_.size(); ++i) {
        Pose p = SlotPose(cardLayoutList_[i]);
        p.position = p.position + RotateZ({0, 0.1f, 0}, HandRotation());
        deck_[i]->MoveTo(p, 0.3f);
    }
    // Leaves UpdateLayout nothing to place, so the opening move is not overridden.
    deck_.clear();
}

void PlayerDeckView::StartSelect(const std::vector<int32_t>*) {
    if (lerpSelect >= 1) return;
    riseDirection_ = 1;
    // Set rather than added, so reversing a move halfway still leaves a single one open.
    routineCnt_ = 1;
}

void PlayerDeckView::EndSelect() {
    ClearSelect();
    if (lerpSelect <= 0) return;
    riseDirection_ = -1;
    routineCnt_ = 1;
}

}  // namespace morvane::babanuki
