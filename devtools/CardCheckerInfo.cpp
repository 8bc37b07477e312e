/*
 * Drives a popup that shows one card's details and lets the user step through a list of cards.
 * Show stores the card and list, and SetCardInfo redraws everything from mstIdolCard, both then
 * and after each step. The before and after buttons swap only the picture, so mstIdolCard stays
 * the same, and OnCardZoom uses the after button's visibility to tell which picture is up.
 * cardView is set while a zoom viewer is open and blocks a second one.
 */
#include "devtools/CardCheckerInfo.h"

#include "data/MasterData.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

void CardCheckerInfo::Show(const MstIdolCard& card, std::vector<MstIdolCard> list) {
    mstIdolCard = card;
    mstIdolCards = std::move(list);
    // Stays -1 when the card is not in the list, which turns stepping off in OnCardChange.
    mstIndex = -1;
    for (size_t i = 0; i < mstIdolCards.size(); ++i) {
        if (mstIdolCards[i].cardId == card.cardId) {
            mstIndex = static_cast<int>(i);
            break;
        }
    }
    SetCardInfo();
}

void CardCheckerInfo::SetCardInfo() {
    SetCardImg();
    if (txtName) txtName->SetText(mstIdolCard.cardName);
    if (txtCardId) txtCardId->SetText(std::to_string(mstIdolCard.cardId));
    if (txtCardGet) txtCardGet->SetText(mstIdolCard.takingWay);
    if (txtSkillPeriod) txtSkillPeriod->SetText(mstIdolCard.sucidePeriod);
    // An even rarity is the evolved form of the card before it.
    if (btnBefore)
        btnBefore->SetActive(mstIdolCard.rarityType % 2 == 0 && mstIdolCard.beforeEvolveCardId > 0);
    // A new card starts on its own picture, so there is nothing to go back to yet.
    if (btnAfter) btnAfter->SetActive(false);
}

// Creates the card widget on the first call and reuses it afterwards, so stepping through the list
// does not stack up widgets under cardNode.
void CardCheckerInfo::SetCardImg() {
    if (common_card) {
        common_card->ChangeCardImage(mstIdolCard.cardId, &mstIdolCard, false);
        return;
    }
    if (!cardNode) return;
    common_card = platform::Instantiate<Common_Card>(templateCard, cardNode);
    if (common_card) common_card->SetCardData(&mstIdolCard, nullptr, nullptr, nullptr, false);
}

void CardCheckerInfo::OnCardBefore() {
    AudioManager::PlayButtonSE();
    if (btnBefore) btnBefore->SetActive(false);
    if (btnAfter) btnAfter->SetActive(true);
    if (!common_card) return;
    const auto& cards = MasterData::Instance().mstIdolCardList;
    // Null when the master list is not loaded or lacks the card; the id is still passed on its
    // own.
    const MstIdolCard* before = cards ? cards->FindByCardId(mstIdolCard.beforeEvolveCardId) : nullptr;
    common_card->ChangeCardImage(mstIdolCard.beforeEvolveCardId, before, false);
}

// Undoes OnCardBefore. It needs no lookup, because mstIdolCard was never changed.
void CardCheckerInfo::OnCardAfter() {
    AudioManager::PlayButtonSE();
    if (btnAfter) btnAfter->SetActive(false);
    if (btnBefore) btnBefore->SetActive(true);
    if (common_card) common_card->ChangeCardImage(mstIdolCard.cardId, &mstIdolCard, false);
}

void CardCheckerInfo::OnCardZoom() {
    AudioManager::PlayButtonSE();
    if (cardView) return;
    // While the button back to the card is up, the picture shown is the card it evolved from.
    const MstIdolCard* shown = &mstIdolCard;
    if (btnAfter && btnAfter->ActiveSelf()) {
        const MstIdolCardList* cards = MasterData::Instance().mstIdolCardList.get();
        // May end up null, and then no viewer opens, rather than one with the wrong card.
        shown = cards ? cards->FindByCardId(mstIdolCard.beforeEvolveCardId) : nullptr;
    }
    MenuPopup* popups = MenuPopup::Instance();
    if (!shown || !popups) return;
    // Under the manager itself, above both layers, the viewer covers the whole popup.
    CardView* viewer =
        popups->AddChild<CardView>(static_cast<platform::SceneObject*>(popups), templateCardView);
    if (!viewer) return;
    cardView = viewer;
    // The first callback lifts goDark and clears cardView, without which no further zoom could
    // open; the second turns goDark on. Both reach the popup through a guarded reference instead
    // of capturing this.
    viewer->SetCardData(*shown,
                        platform::Guard(RefAs<CardCheckerInfo>(),
                                        [](CardCheckerInfo& self) {
                                            if (self.goDark) self.goDark->SetActive(false);
                                            self.cardView = nullptr;
                                        }),
                        platform::Guard(RefAs<CardCheckerInfo>(), [](CardCheckerInfo& self) {
                            if (self.goDark) self.goDark->SetActive(true);
                        }));
}

void CardCheckerInfo::OnCardChange(bool isNext) {
    const int next = mstIndex + (isNext ? 1 : -1);
    // The mstIndex test is needed on its own: from -1 a step forward gives 0, which would pass the
    // range check. With three cards, going on from index 2 gives 3 and does nothing, not even a
    // sound.
    if (mstIndex < 0 || next < 0 || next >= static_cast<int>(mstIdolCards.size())) return;
    AudioManager::PlayButtonSE();
    mstIndex = next;
    mstIdolCard = mstIdolCards[static_cast<size_t>(next)];
    // Also resets the two buttons, so a step taken while the earlier form was shown lands on the
    // new card's own picture.
    SetCardInfo();
}

void CardCheckerInfo::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
