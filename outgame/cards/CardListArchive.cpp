/*
 * Feeds the shared list with cards whose master records come from mstIdolCardList, shows them
 * without deck marks and opens a view-only information popup on a tap. Show must run first,
 * because it fills the lists that the grid, sorting and narrowing read.
 */
#include "outgame/cards/CardListArchive.h"

#include "data/MasterData.h"
#include "outgame/cards/CardInformation.h"
#include "outgame/cards/CardItem.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

void CardListArchive::Show(int count, const std::shared_ptr<morvane::userIdolCardList>& cards) {
    // Open resets the saved tiers but not the saved members, so those are dropped here.
    narrowDownMembers.clear();
    Open(count, count, cards, true);
    // The note already follows the entries shown; a count of zero or less turns it on regardless
    // of them.
    if (nothing && count <= 0) nothing->SetActive(true);
}

const MstIdolCard* CardListArchive::MasterOf(const userIdolCard& card) const {
    const MstIdolCardList* master = MasterData::Instance().mstIdolCardList.get();
    return master ? master->FindByCardId(card.cardId) : nullptr;
}

void CardListArchive::BindCell(CardItem& item, const MstIdolCard& master, const userIdolCard& card) {
    item.SetCardData(
        master, &card, false,
        platform::Guard(RefAs<CardListArchive>(), [](CardListArchive& self, const userIdolCard& tapped) {
            self.OnSelectCardItem(tapped);
        }));
}

void CardListArchive::OnSelectCardItem(const userIdolCard& card) {
    MenuPopup* popup = MenuPopup::Instance();
    if (auto* info = popup ? popup->AddChild<CardInformation>(cardInformation, false) : nullptr) {
        info->userIdolCard = card;
        info->SetCardInformation(false, false, false);
    }
}

bool CardListArchive::OpenNarrowDown() {
    return OpenTierAndMemberNarrowDown(true);
}

void CardListArchive::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
