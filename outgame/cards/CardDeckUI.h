#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/userIdolCardDeck.h"
#include "outgame/cards/DeckBonus.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Text;
}

namespace morvane {

class CardDeckItemUI;
class TotalPctg;

// The deck of the working copy with the id, or null.
userIdolCardDeck* EditedDeck(int deckId);
// The number of decks of the type in the server's list.
int CountDecks(int deckType);

// The number of a shown deck: its id modulo 100 over the number of decks of its type.
struct DeckNum {
    platform::Text* txtNow = nullptr;
    platform::Text* txtMax = nullptr;
    int now = 0;
    int max = 0;
    // The full id (normal 1.., extra 101..).
    int deckId = 0;
    bool isNormal = true;

    void SetDeckNum(int deckIdNow, int maxCount);
    void Hide();
    // The id of the deck next to this one (after the last comes the first), within the panel's type.
    int Next(bool next) const;
};

// One deck panel of the deck editor: the shown deck of one type with its five slots, the favourite
// member's name and the deck's total bonus. Every edit goes into the working copy of the decks
// (GameData::changedCardDeck); the panel follows edits made to it elsewhere (a new favourite card, a new
// home-screen card) on its next frame.
class DeckUI : public platform::SceneObject {
public:
    using OnChangeDeckId = std::function<void(int deckId)>;
    // The slot's card (null for an empty slot) and the rarity of the slot's tier (0 in an extra deck).
    using OnSelectCard = std::function<void(const userIdolCard* card, int rarityType)>;

    static constexpr int voiceId = 170;

    using SceneObject::SceneObject;

    // Scene data.
    DeckNum deckNum;
    platform::Template deckItemTemplate;
    std::array<platform::SceneObject*, 5> goDeckItemUINode{};
    platform::Text* txtOshiMemberName = nullptr;
    TotalPctg* totalPctg = nullptr;
    platform::SceneObject* btnAutoDeck = nullptr;
    platform::Template autoDeckTemplate;
    platform::Template extraHelpTemplate;

    std::vector<CardDeckItemUI*> deckCards;
    struct OshiData {
        int64_t serialNo = 0;
        int memberId = 0;
    } oshiData;
    std::optional<DeckBonus::IconData> iconData;
    OnChangeDeckId onChangeDeckId;
    OnSelectCard onSelectCard;
    // The home-screen card the lock icons were drawn for.
    int cardId = 0;
    bool isNormal = true;

    void Initialize(OnChangeDeckId changeDeckId, OnSelectCard selectCard, bool normal);
    void Show(int now, int max);
    void Hide();
    void ChangeCardDeck();
    void OnChangeDeck(bool next);
    void OnNextDeck() { OnChangeDeck(true); }
    void OnPreviousDeck() { OnChangeDeck(false); }
    void OnAutoSetDeck();
    void OnHelpExtra();
    void CalculationTotalPctg(bool isChange);
    // The working copy's deck shown, looked up anew each time (the copy may be replaced meanwhile).
    userIdolCardDeck* SelectDeck() const;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SetDeckData();
    void SetLockIcon();
    void ShowMemberName();
    void ChangeOshi();
    void CheckChangeOshimen();
    void SetMemberVoice(int memberId);
    platform::Routine Greet();
    platform::Routine greeting_;
};

// The deck editor of the collection's deck tab: a normal and an extra deck panel, one shown at a time.
class CardDeckUI : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Scene data.
    DeckUI* deckNormal = nullptr;
    DeckUI* deckSec = nullptr;

    int normalDeckCount = 0;
    int secDeckCount = 0;
    int normalDeckId = 0;
    int extraDeckId = 0;

    // Called once GameData::changedCardDeck exists.
    void Initialize(DeckUI::OnChangeDeckId onChangeDeckId, DeckUI::OnSelectCard onSelectCard);
    // Rebuilds the shown panel from the working copy.
    void UpdateDeck();
    static bool IsNormal(int deckId);
    void OnChangeDeckType(bool normal);
    void OnNormalType() { OnChangeDeckType(true); }
    void OnExtraType() { OnChangeDeckType(false); }

    static platform::Template Layout();
};

// The help of the extra decks: what they take, and the help page.
class ExtraDeckHelp : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    void OnHelp();
    void OnClose();
    static platform::Template Layout();
};

}  // namespace morvane
