#pragma once

#include "babanuki/views/DeckLayout.h"

namespace morvane::babanuki {

// Another seat's hand, face down. When the local player takes from it, the hand is brought in front of
// the player with the giver's appeal marks, the player presses a card and releases over it, and with the
// joker glasses on the joker is outlined.
class OtherDeckView : public DeckLayout {
public:
    using DeckLayout::DeckLayout;

    void Init(DeckView* deckView, std::shared_ptr<Player> player) override;
    void OnUpdate() override;
    void DropCard(const std::vector<int32_t>& cardIdList, OnReadyDrop onReadyDrop) override;
    // Turns the seat's hand face up as the model holds it.
    void OpenHand() override;
    void UpdateLayout(bool immidiate) override;
    void StartSelect(const std::vector<int32_t>* apeelIndexList) override;
    void EndSelect() override;
    void OnUseJokerGlasses() override;

    bool isSelectingCard = false;

private:
    void UpdateSelection();
    // Gives every card the code of the seat's model entry at its position.
    void Recode(bool outlineJoker);

    TrumpCard* firstSelectedCard_ = nullptr;
    TrumpCard* lastSelectedCard_ = nullptr;
    // +1 coming forward, -1 going back, 0 at rest.
    int moveDirection_ = 0;
};

}  // namespace morvane::babanuki
