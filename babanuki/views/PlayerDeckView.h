#pragma once

#include "babanuki/views/DeckLayout.h"

namespace morvane::babanuki {

// The local seat's hand: while arranging is allowed the player drags cards sideways to reorder them and
// taps cards to hold them up (appeal marks); when another seat takes from it the hand rises.
class PlayerDeckView : public DeckLayout {
public:
    using DeckLayout::DeckLayout;

    void Init(DeckView* deckView, std::shared_ptr<Player> player) override;
    void ClearSelect() override;
    void OnUpdate() override;
    // Shuffles the seat's hand (the marks cleared) and moves the cards into its new order.
    void SortDeck() override;
    void DropCard(const std::vector<int32_t>& cardIdList, OnReadyDrop onReadyDrop) override;
    void OpenHand() override;
    void UpdateLayout(bool immidiate) override;
    void StartSelect(const std::vector<int32_t>* apeelIndexList) override;
    void EndSelect() override;
    void LockDeck() override;
    void UnlockDeck() override { enableSort = true; }

    bool enableSort = false;
    bool isDragging() const { return draggingCard_ != nullptr; }
    // Offset of the risen hand from its resting place.
    Vec3 positionSelect{0, 0.06f, 0};

private:
    void UpdateSelection();
    // The table x of slot i under the current rise.
    Pose RisenSlot(size_t i) const;
    Vec3 RiseBase() const;

    bool isPressed_ = false;
    Vec3 posPressStart_, posPressCurrent_;
    Vec3 draggingCardPosition_, draggingCardOffset_;
    float draggingCardRotation_ = 0;
    TrumpCard* draggingCard_ = nullptr;
    TrumpCard* selectedCard_ = nullptr;
    // +1 rising, -1 going down, 0 at rest.
    int riseDirection_ = 0;
};

}  // namespace morvane::babanuki
