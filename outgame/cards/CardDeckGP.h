#pragma once

#include <array>
#include <utility>
#include <vector>

#include "outgame/cards/CardDeckUI.h"
#include "platform/runtime/Template.h"

namespace platform {
class Text;
}

namespace morvane {

class CardDeckItemUI;

// The choice of the card deck that counts for the grand prix, among the server's decks of one type: the
// chosen deck's number, its cards with their grand-prix bonus and their sum, the favourite member and a
// banner naming the event's special card. Stepping writes the choice into userData.gpCardDeckId at once;
// the grand-prix popup sends it when it closes and the panel reports a change.
class CardDeckGP : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Scene data.
    DeckNum deckNum;
    platform::Text* txtComment = nullptr;
    platform::Template deckItemTemplate;
    std::array<platform::SceneObject*, 5> goDeckItemUINode{};
    platform::Text* txtOshiMemberName = nullptr;
    platform::Text* txtTotalGP = nullptr;

    std::vector<CardDeckItemUI*> deckCards;
    DeckUI::OshiData oshiData;
    bool isNormal = true;

    void Initialize(const std::string& cardName);
    void SetData(bool normal);
    void Hide();
    void OnChangeDeck(bool next);
    void OnNextDeck() { OnChangeDeck(true); }
    void OnPreviousDeck() { OnChangeDeck(false); }
    // (changed, the chosen deck) when the choice differs from deckId and names a deck holding a card;
    // (false, 0) otherwise.
    std::pair<bool, int> IsChanged(int deckId) const;
    // The server's deck shown, or null.
    const userIdolCardDeck* SelectDeck() const;

    static platform::Template Layout(bool normal);

private:
    void ClearSlots();
    void Rebuild();
};

}  // namespace morvane
