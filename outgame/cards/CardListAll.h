#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outgame/cards/CardListBase.h"

namespace morvane {

// The rarity card list: the owned cards of one rarity tier, or every owned card for an extra deck,
// opened from an empty deck slot or to replace a card. A card tap opens its information with the
// deck buttons (a replacement fills the slot being changed); closing clears the new marks of the
// members whose new cards were shown and answers whether the chosen deck changed.
class CardListAll : public CardListBase {
public:
    using OnFinish = std::function<void(bool isChanged)>;

    using CardListBase::CardListBase;

    // The member panel of a normal deck; narrowDownPanel is the tiers-and-members panel of an extra deck.
    platform::Template narrowDownMemberPanel;
    std::vector<MstIdolCard> mstIdolCards;
    std::vector<int> hasNewMembers;
    bool isNormal = true;
    bool isChanged = false;
    bool forcedUnremove = false;
    int changeIndex = -1;
    OnFinish onFinish;

    void ShowCardListAll(int count, bool normal, const std::shared_ptr<morvane::userIdolCardList>& cards,
                         bool unremovable, int slotIndex, OnFinish finish);
    void OnClose() override;
    // The resetNewFlg targets of the new cards' members: distinct member ids in first-seen order and
    // one card type per member, each joined with "|".
    static void NewFlagTargets(const std::vector<int>& members, std::string& types, std::string& ids);

protected:
    void OnDestroyed() override;
    const MstIdolCard* MasterOf(const userIdolCard& card) const override;
    bool SortWithRarity() const override { return !isNormal; }
    bool OpenNarrowDown() override;
    void OnSelectCardItem(const userIdolCard& card) override;
};

}  // namespace morvane
