#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ClientBase.h"
#include "data/userCyalumeDeckList.h"
#include "data/userStampDeckList.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

class Protocol;

// One owned item of an item deck page: its icon, the in-deck mark, the new mark and, for a glow stick,
// the owned count.
class ChangeItem : public platform::SceneObject {
public:
    enum ItemType : int { Item_Shutanmp = 0, Item_Cyalume = 1 };
    struct Have {
        platform::SceneObject* goParent = nullptr;
        platform::Text* txtCount = nullptr;
    };

    using SceneObject::SceneObject;

    // Scene data.
    platform::Image* imgItem = nullptr;
    platform::SceneObject* imgSet = nullptr;
    platform::SceneObject* imgNew = nullptr;
    Have have;

    ItemType itemType = Item_Shutanmp;
    int itemId = 0;
    int cyalumeCnt = 0;
    std::function<void(int itemId)> onSelect;

    void OnSelect();
};

// One of the five slots of the shown item deck.
class ChangeItemDeckElement : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Scene data.
    platform::Image* imgItem = nullptr;
    platform::SceneObject* imgBack = nullptr;
    platform::SceneObject* goCount = nullptr;
    platform::Text* txtCount = nullptr;
    // Marks the slot that a tapped item goes into.
    platform::SceneObject* selectFrame = nullptr;

    ChangeItem::ItemType itemType = ChangeItem::Item_Shutanmp;
    int itemId = 0;
    int cyalumeCnt = 0;

    // 0 empties the slot.
    void Set(int id, int count,
             const std::function<void(int, std::function<void(std::shared_ptr<platform::Sprite>)>)>& load);
};

// A page of the item deck editor: three decks of five items of one kind, the deck in use (the deck
// shown), a selected slot and the owned items, tapped into the slot or out of it. Edits stay in the
// page's buffers until the editor closes. The two kinds differ only in the hooks below.
class ChangeItemPageBase : public platform::SceneObject {
public:
    static constexpr int deckMaxCnt = 3;
    static constexpr int kSlots = 5;
    using Deck = std::array<int, kSlots>;
    struct OwnedItem {
        int id = 0;
        int count = 0;
        bool isNew = false;
    };

    using SceneObject::SceneObject;

    // Scene data.
    std::array<ChangeItemDeckElement*, kSlots> changeItemDecks{};
    platform::Template itemTemplate;
    platform::SceneObject* goParent = nullptr;
    platform::Text* txtDeckMax = nullptr;
    platform::Text* txtDeckNow = nullptr;
    // Shown while no item of the kind is owned (when the page has one).
    platform::SceneObject* nothing = nullptr;

    int deckItemNo = -1;
    int deckNo = 0;
    int selectDeckIdBuf = 0;
    std::vector<ChangeItem*> changeItems;
    bool hasNew = false;
    std::array<Deck, deckMaxCnt> deckBuf{};

    virtual void SetData();
    virtual void UpdateDeck();
    virtual void SetActiveItem();
    virtual bool IsChangedDeck() const;
    void DeckChanged() {
        UpdateDeck();
        SetActiveItem();
    }
    void OnLeft();
    void OnRight();
    void OnDeckItemChange(int slot);
    void OnSelectItem(int itemId);
    // The deck id in use as the editor sends it.
    int DeckIdInUse() const { return deckNo + 1; }
    // The type of the page's new marks for resetNewFlg.
    virtual const char* NewType() const = 0;

protected:
    virtual ChangeItem::ItemType Kind() const = 0;
    // The owned items whose master record exists, in the player's order.
    virtual std::vector<OwnedItem> Owned() const = 0;
    virtual int& DeckInUse() const = 0;
    virtual bool InMaster(int itemId) const = 0;
    // The server's deck of the id, if any.
    virtual std::optional<Deck> ServerDeck(int deckId) const = 0;
    virtual void LoadIcon(int itemId,
                          std::function<void(std::shared_ptr<platform::Sprite>)> onSprite) const = 0;

private:
    int CountOf(int itemId) const;
    bool IsSet(int itemId) const;
};

class ShutampPage : public ChangeItemPageBase {
public:
    using ChangeItemPageBase::ChangeItemPageBase;
    std::vector<userStampDeck> Decks() const;
    const char* NewType() const override { return "4"; }

protected:
    ChangeItem::ItemType Kind() const override { return ChangeItem::Item_Shutanmp; }
    std::vector<OwnedItem> Owned() const override;
    int& DeckInUse() const override;
    bool InMaster(int itemId) const override;
    std::optional<Deck> ServerDeck(int deckId) const override;
    void LoadIcon(int itemId, std::function<void(std::shared_ptr<platform::Sprite>)> onSprite) const override;
};

class CyalumePage : public ChangeItemPageBase {
public:
    using ChangeItemPageBase::ChangeItemPageBase;
    std::vector<userCyalumeDeck> Decks() const;
    const char* NewType() const override { return "7"; }

protected:
    ChangeItem::ItemType Kind() const override { return ChangeItem::Item_Cyalume; }
    std::vector<OwnedItem> Owned() const override;
    int& DeckInUse() const override;
    bool InMaster(int itemId) const override;
    std::optional<Deck> ServerDeck(int deckId) const override;
    void LoadIcon(int itemId, std::function<void(std::shared_ptr<platform::Sprite>)> onSprite) const override;
};

// The item deck editor: a stamp page and a glow-stick page. Closing sends all six decks and both decks
// in use in one request when anything changed, then clears the new marks of the items shown, saves
// the game state and closes.
class ChangeItemSelect : public AbstractPopup {
public:
    enum PageType : int { page_shutamp = 0, page_cyalume = 1 };

    using AbstractPopup::AbstractPopup;

    // Scene data: the stamp page, then the glow-stick page.
    std::array<ChangeItemPageBase*, 2> changeItemPageBases{};
    PageType pageType = page_shutamp;

    void Show(int page);
    void OnChangePageType(int page);
    void OnStampPage() { OnChangePageType(page_shutamp); }
    void OnCyalumePage() { OnChangePageType(page_cyalume); }
    void OnClose();
    // Saves the game state, then closes.
    void Close() override;

    static platform::Template Layout();

private:
    void SendDecks();
    void ResetNew();
    static void HideBusy();
};

}  // namespace morvane
