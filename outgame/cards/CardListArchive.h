#pragma once

#include <memory>
#include <vector>

#include "outgame/cards/CardListBase.h"

namespace morvane {

// The archive card list: the owned cards of the graduated members. A card tap opens its information
// without lock or deck buttons.
class CardListArchive : public CardListBase {
public:
    using CardListBase::CardListBase;

    void Show(int count, const std::shared_ptr<morvane::userIdolCardList>& cards);
    void OnClose() override;

protected:
    const MstIdolCard* MasterOf(const userIdolCard& card) const override;
    void BindCell(CardItem& item, const MstIdolCard& master, const userIdolCard& card) override;
    bool OpenNarrowDown() override;
    void OnSelectCardItem(const userIdolCard& card) override;
};

}  // namespace morvane
