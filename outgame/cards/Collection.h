#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

class CardDeckUI;
class CollectionItemBase;
class CollectionItemGroup;
class MstIdolMember;
class userIdolCard;
class userIdolCardList;

namespace protocol {
class getCollectionInfoList;
}

// The collection tab of the "menu" scene: one row per member with the owned cards per rarity tier, the
// archive row of the graduated members' cards, and the card lists, card information and deck edits
// opened from them. While the tab is open it holds the working copy of the player's card decks
// (GameData::changedCardDeck) that every list and popup edits; leaving the tab sends the decks that
// differ from the server's in one setIdolCardDeck and drops the copy.
class Collection : public platform::SceneObject {
public:
    // Answers whether the rarity card list changed the chosen deck.
    using OnReplacement = std::function<void(bool replaced)>;

    static constexpr const char* kBgm = "BGM_01";
    static constexpr const char* kDuplicateMsg =
        "デッキ内に同じカードがセットされていました\n同じカードを外します。";

    using SceneObject::SceneObject;
    // The screen as the "menu" scene holds it, with the templates of its rows and popups.
    static Collection* Build(platform::SceneObject& parent);

    // Scene data.
    platform::SceneObject* goParent = nullptr;
    std::vector<CollectionItemGroup*> collectionItemGroups;
    // Member rows first, the archive row last.
    std::vector<CollectionItemBase*> collectionItems;
    bool isShowed = false;
    int32_t homeLockMemberId = 0;
    std::array<int, 4> teamTypes{1, 2, 3, 99};
    platform::Template memberGroup;
    platform::Template archiveItem;
    platform::Template cardList;
    platform::Template cardListAll;
    platform::Template cardListArchive;
    platform::Template cardInformation;
    // The deck tab: the deck editor shown in place of the rows.
    CardDeckUI* cardDeckUI = nullptr;
    platform::SceneObject* rowsPage = nullptr;

    // The screen switcher's call on every screen change: true when the collection becomes the shown
    // screen.
    void Show(bool active);

    // The deck editor's hooks: the player picked another deck; a slot was tapped (null: an empty one).
    void ChangeDeckId(int32_t id);
    void OnSelectDeckCard(const userIdolCard* card, int rarityType);
    // Redraws the deck editor after a list or popup changed the working copy.
    void ChangeDeck();
    // The two tabs: the member rows, or the deck editor.
    void OnDeckTab(bool decks);
    void OnRowsTab() { OnDeckTab(false); }
    void OnDecksTab() { OnDeckTab(true); }
    void OnShowCardInfo(const userIdolCard& card);
    void GetRarityCardList(int rarityType, int changeIndex, OnReplacement onReplacement);
    void ShowIdolCardListAll(const std::shared_ptr<userIdolCardList>& cards, int count, bool isNormal,
                             int changeIndex, OnReplacement onReplacement);
    void OnSelectCollectionItem(const MstIdolMember& member);
    void OnSelectArchiveCollectionItem();

    // The deck check of leaving the tab: sends the changed decks and the chosen one, then drops the
    // working copy.
    void CheckChangeDeck();
    // Redraws the lock icons for the member of the home lock card.
    void LockChanges();
    // The summary reply: the working copy of the decks, then the rows.
    void OnCollectionInfo(const protocol::getCollectionInfoList& reply);

protected:
    void OnFrame() override;

private:
    void BackUpCardDeck();
    void DeleteDuplicate();
    void ClearRows();
};

}  // namespace morvane
