/*
 * Fills the card-exchange confirmation and treats closing it as a no. ShowConfirm first hands the
 * data and callback to BeginConfirm, then looks up the card by rewardId; without a card list it
 * passes null. A balance of 3000 and a price of 2000 appear as "3,000" and "1,000".
 */
#include "outgame/events/ExchangeCardConfirm.h"

#include "data/MasterData.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

void ExchangeCardConfirm::ShowConfirm(const ExchangeSelect::ExtchangeCofirmData& shown,
                                      std::shared_ptr<platform::Sprite> unit,
                                      std::function<void(bool ok)> finish) {
    BeginConfirm(shown, std::move(finish));
    const auto& cards = MasterData::Instance().mstIdolCardList;
    if (cardConfirm.commonCardS)
        cardConfirm.commonCardS->SetCardData(cards ? cards->FindByCardId(shown.rewardId) : nullptr, nullptr,
                                             nullptr, nullptr, true);
    SetUnits(cardConfirm.imgUnit, unit);
    SetLabel(cardConfirm.txtCost, std::to_string(shown.price));
    SetLabel(cardConfirm.txtCoinBefore, platform::Format("{0:#,0}", shown.cost));
    SetLabel(cardConfirm.txtCoinAfter, platform::Format("{0:#,0}", shown.cost - shown.price));
}

void ExchangeCardConfirm::OnClose() {
    // If Answer() refuses, the popup is neither closed nor is the callback run.
    if (!Answer()) return;
    Close();
    if (onFinish) onFinish(false);
}

}  // namespace morvane
