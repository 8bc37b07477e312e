#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/userIdolCardList.h"
#include "platform/runtime/Template.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class CardItem;
class MstIdolCard;
class UICustomGridLayoutGroup;

// What the collection's three card lists share: the owned and total counter, the grid of cells over
// the displayed list, the sort label with the sort panel, the narrowing panel hand-off and the card
// information popup of a tapped card. The reply's list is kept as received; the current list is its
// sorted or narrowed copy; the displayed list is what the grid shows, derived from the current list
// by each list's own rule.
class CardListBase : public AbstractPopup {
public:
    // The counter pair "have / total".
    struct CardCount {
        platform::Text* have = nullptr;
        platform::Text* total = nullptr;
        int haveCount = 0;
        int totalCount = 0;
        void SetCount(int haveNow, int totalNow);
        void Initialize();
    };

    using AbstractPopup::AbstractPopup;

    CardCount cardCount;
    UICustomGridLayoutGroup* grid = nullptr;
    platform::ScrollRect* scroll = nullptr;
    std::shared_ptr<morvane::userIdolCardList> userIdolCardList;
    std::vector<userIdolCard> userIdolCards;
    std::vector<userIdolCard> selecIdolCards;
    platform::Text* txtSortCategory = nullptr;
    platform::SceneObject* dark = nullptr;
    platform::SceneObject* nothing = nullptr;
    std::vector<int> narrowDownRarities;
    std::vector<int> narrowDownMembers;
    platform::Template sortPanel;
    platform::Template narrowDownPanel;
    platform::Template cardInformation;

    // The current sort label.
    std::string SortLabel() const { return txtSortCategory ? txtSortCategory->GetText() : ""; }
    // Rebuilds the displayed list from the current list and scrolls to the top.
    void SelectCard();
    // Redraws the set and lock marks of every cell shown.
    void RefreshCells();
    void OnShowSort();
    void OnNarrowDown();
    virtual void OnClose() = 0;

protected:
    // The common opening: counts, the current list (all or only owned entries), the season order.
    void Open(int have, int total, const std::shared_ptr<morvane::userIdolCardList>& cards, bool ownedOnly);
    // The master record of a displayed card, or null.
    virtual const MstIdolCard* MasterOf(const userIdolCard& card) const = 0;
    // The displayed list of the current list; answers the owned count.
    virtual int Displayed(std::vector<userIdolCard>& shown) const;
    // Fills one cell; the base binds owned cards with their set and lock marks.
    virtual void BindCell(CardItem& item, const MstIdolCard& master, const userIdolCard& card);
    virtual bool SortWithRarity() const { return true; }
    // Opens the list's narrowing panel under this popup; false when none could be made.
    virtual bool OpenNarrowDown() = 0;
    virtual void OnSelectCardItem(const userIdolCard& card) = 0;
    // Opens the card information popup with the deck buttons: a set (or favourite) places the card in
    // the chosen deck, a removal empties its slot; then the cells are redrawn and onEdited runs.
    void OpenDeckInformation(const userIdolCard& card, bool forcedUnremove, int changeIndex,
                             std::function<void()> onEdited);
    // The narrowing result: the new current list, when not cancelled.
    void TakeNarrowed(const std::vector<userIdolCard>* cards);
    // Opens the panel that narrows by tier and member (the archive's form for archived cards); a choice
    // is kept for the next opening unless cancelled.
    bool OpenTierAndMemberNarrowDown(bool archive);

    // Set by the first close tap: a second one while the close request runs does nothing.
    bool closing_ = false;

private:
    void OnVisibleListItem(CardItem& item);
};

}  // namespace morvane
