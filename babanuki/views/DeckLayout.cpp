/*
 * Keeps a hand as two parallel lists, where card i of deck_ belongs in slot i of cardLayoutList_.
 * InitDeck sizes the fan for the full hand before DealCard fills it; giving or taking a card, or
 * receiving a whole hand, recomputes the slots for the new count. SlotPose turns a slot into a
 * table pose for the cards sent off with MoveTo, while LayoutCards places or eases the cards that
 * are not busy.
 */
#include "babanuki/views/DeckLayout.h"

#include <algorithm>
#include <cmath>

#include "babanuki/model/Player.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/TrumpCard.h"

namespace morvane::babanuki {

void DeckLayout::Init(DeckView* deckView, std::shared_ptr<Player> player) {
    deckView_ = deckView;
    player_ = std::move(player);
}

void DeckLayout::ClearSelect() {
    for (TrumpCard* card : deck_) {
        card->selected = false;
        card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
        card->showOutline = false;
    }
}

bool DeckLayout::isBusy() const {
    if (routineCnt_ > 0) return true;
    return std::any_of(deck_.begin(), deck_.end(), [](const TrumpCard* c) { return c->isBusy(); });
}

// Cards are drawn anew from the table's DeckView, and a code for which it has none left is
// skipped. A null player empties the hand but leaves player_ as it was.
void DeckLayout::Refresh(std::shared_ptr<Player> player) {
    deck_.clear();
    if (player) {
        player_ = player;
        for (const CardInfo& info : player->deck) {
            TrumpCard* card = deckView_ ? deckView_->GetCard(info.cardId) : nullptr;
            if (!card) continue;
            card->SetActive(true);
            card->selected = info.appealed;
            card->SetUra(ura, 0);
            deck_.push_back(card);
        }
    }
    cardLayoutList_ = CalcLayout(static_cast<int32_t>(deck_.size()));
    UpdateLayout(true);
}

// The gap shrinks as the hand grows and is capped at twice card_offset_x: with 0.05, 28 cards get
// 0.025, 14 get 0.05, and 4 get 0.1 instead of 0.175. A count of 0 or less means the current deck.
std::vector<CardLayout> DeckLayout::CalcLayout(int32_t cardNum) const {
    std::vector<CardLayout> slots;
    int32_t n = cardNum > 0 ? cardNum : static_cast<int32_t>(deck_.size());
    if (n <= 0) return slots;
    float gap = card_offset_x * 14 / static_cast<float>(n);
    const float limit = 2 * std::abs(card_offset_x);
    if (std::abs(gap) > limit) gap = gap < 0 ? -limit : limit;
    // Radius of the circle on which angle degrees of arc are one gap long: a gap of 0.05 and an
    // angle of 5 give about 0.57. With an angle of 0 there is no circle, and the cards lie in a
    // straight row spaced by card_offset_x.
    const float radius = angle == 0 ? 0 : gap / (2 * 3.14159265f) * (360 / angle);
    for (int32_t i = 0; i < n; ++i) {
        // Steps from the middle of the hand: 4 cards get -1.5, -0.5, 0.5 and 1.5.
        const float d = static_cast<float>(i) - static_cast<float>(n - 1) / 2;
        const float theta = d * angle;
        const float rad = theta * 3.14159265f / 180;
        float x, y;
        if (radius != 0) {
            x = radius * std::sin(rad);
            y = center.y - radius * (1 - std::cos(rad));
        } else {
            x = d * card_offset_x;
            y = center.y;
        }
        CardLayout slot;
        slot.position = {center.x * static_cast<float>(n) / 14 + x, y,
                         center.z + card_offset_z * static_cast<float>(i)};
        slot.rotation = -theta;
        slot.scale = card_scale;
        slots.push_back(slot);
    }
    return slots;
}

Pose DeckLayout::SlotPose(const CardLayout& slot) const {
    Pose p;
    // Scaled and turned in the hand's frame first, then shifted; adding the hand's position
    // earlier would swing the slot about the table's origin.
    p.position = HandPosition() + RotateZ(slot.position * slot.scale, HandRotation());
    p.rotation = HandRotation() + slot.rotation;
    p.scale = slot.scale;
    return p;
}

void DeckLayout::InitDeck(int32_t cardCount) {
    deck_.clear();
    cardLayoutList_ = CalcLayout(cardCount);
}

void DeckLayout::DealCard(TrumpCard* card) {
    if (!card) return;
    // The count before the push is the new card's slot. The slots already cover the full hand, so
    // a dealt card goes straight to its final place and earlier ones need not shift.
    const size_t i = deck_.size();
    if (i < cardLayoutList_.size()) {
        card->SetUra(ura, 0.3f);
        card->MoveTo(SlotPose(cardLayoutList_[i]), 0.3f);
    }
    deck_.push_back(card);
}

TrumpCard* DeckLayout::GiveCard(int32_t cardIndex, int32_t cardId) {
    if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= deck_.size() || !deck_[cardIndex]) return nullptr;
    TrumpCard* card = deck_[cardIndex];
    card->cardId = cardId;
    card->selected = false;
    card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
    card->showOutline = false;
    card->UpdateUV();
    deck_.erase(deck_.begin() + cardIndex);
    // The remaining cards get new slots here but are not moved; that is left to the layout update.
    cardLayoutList_ = CalcLayout(static_cast<int32_t>(deck_.size()));
    return card;
}

void DeckLayout::TakeCard(TrumpCard* card) {
    if (!card) return;
    card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
    card->selected = false;
    deck_.push_back(card);
    cardLayoutList_ = CalcLayout(static_cast<int32_t>(deck_.size()));
    card->SetUra(ura, 0.4f);
    // The new card is the last in the deck, so it goes to the rightmost slot of the enlarged fan.
    card->MoveTo(SlotPose(cardLayoutList_.back()), 0.4f);
}

std::vector<TrumpCard*> DeckLayout::GiveDeck() {
    std::vector<TrumpCard*> out;
    for (TrumpCard* card : deck_) {
        card->selected = false;
        card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
        out.push_back(card);
    }
    deck_.clear();
    return out;
}

void DeckLayout::TakeDeck(std::vector<TrumpCard*> deck, const std::vector<int32_t>* cardIdList) {
    deck_ = std::move(deck);
    if (cardIdList) {
        // Stops at the shorter list, so cards beyond the given codes keep the code they had.
        for (size_t i = 0; i < cardIdList->size() && i < deck_.size(); ++i) {
            deck_[i]->cardId = (*cardIdList)[i];
            deck_[i]->UpdateUV();
        }
    }
    cardLayoutList_ = CalcLayout(static_cast<int32_t>(deck_.size()));
    for (size_t i = 0; i < deck_.size() && i < cardLayoutList_.size(); ++i) {
        deck_[i]->SetUra(ura, 0.5f);
        deck_[i]->MoveTo(SlotPose(cardLayoutList_[i]), 0.7f);
    }
}

// Tests the cards' current poses rather than their slots, so a raised or moving card is hit where
// it is. Smaller z is nearer the viewer: of two cards under the point at z 0 and -0.001, the
// second is returned.
TrumpCard* DeckLayout::GetPointedCard(Vec3 point) const {
    TrumpCard* best = nullptr;
    float bestZ = 0;
    for (TrumpCard* card : deck_) {
        const Pose p = card->GetPose();
        // The point in the card's own frame.
        const Vec3 local = RotateZ(point - p.position, -p.rotation);
        const float hw = TrumpCard::kWidth * p.scale / 2, hh = TrumpCard::kHeight * p.scale / 2;
        if (std::abs(local.x) > hw || std::abs(local.y) > hh) continue;
        if (!best || p.position.z < bestZ) {
            best = card;
            bestZ = p.position.z;
        }
    }
    return best;
}

std::vector<int32_t> DeckLayout::GetCardIdList() const {
    std::vector<int32_t> ids;
    for (const TrumpCard* card : deck_) ids.push_back(card->cardId);
    return ids;
}

void DeckLayout::LayoutCards(Vec3 basePosition, float baseRotation, float targetScale, bool immidiate,
                             float tPos, float tZ, float tRot, const TrumpCard* skip) {
    for (size_t i = 0; i < deck_.size() && i < cardLayoutList_.size(); ++i) {
        TrumpCard* card = deck_[i];
        // A busy card is following its own move, which a pose set here would disturb.
        if (!card || card->isBusy() || card == skip) continue;
        const CardLayout& slot = cardLayoutList_[i];
        Vec3 p = slot.position;
        // The lift follows the card's own tilt, so a selected card slides out along its length
        // instead of straight up the table.
        if (card->selected) p = p + RotateZ({0, selected_offset, 0}, slot.rotation);
        Pose target;
        target.position = basePosition + RotateZ(p * targetScale, baseRotation);
        target.rotation = baseRotation + slot.rotation;
        target.scale = targetScale;
        if (immidiate) {
            card->SetPose(target);
            continue;
        }
        Pose now = card->GetPose();
        now.position.x = Lerp(now.position.x, target.position.x, tPos);
        now.position.y = Lerp(now.position.y, target.position.y, tPos);
        now.position.z = Lerp(now.position.z, target.position.z, tZ);
        now.scale = Lerp(now.scale, target.scale, tPos);
        now.rotation = LerpAngle(now.rotation, target.rotation, Clamp01(tRot));
        card->SetPose(now);
    }
}

}  // namespace morvane::babanuki
