/*
 * Fills the goods confirmation through the shared base and reports a no when it is dismissed; a
 * yes goes through ExchangeConfirmBase::OnClickChange, which leaves the popup open.
 */
#include "outgame/events/ExchangeConfirm.h"

#include "core/RewardManager.h"
#include "outgame/events/NodeHelpers.h"

namespace morvane {

void ExchangeConfirm::ShowConfirm(const ExchangeSelect::ExtchangeCofirmData& shown,
                                  std::shared_ptr<platform::Sprite> unit,
                                  std::function<void(bool ok)> finish) {
    BeginConfirm(shown, std::move(finish));
    RewardManager::SetReward(shown.rewardType, shown.rewardCnt, shown.rewardId, confirm.imgIcon, nullptr,
                             nullptr);
    SetUnits(confirm.imgUnit, unit);
    SetLabel(confirm.txtComment, kComment);
    SetLabel(confirm.txtCost, std::to_string(shown.price));
    SetLabel(confirm.txtCoinBefore, std::to_string(shown.cost));
    // ExchangeSelect::OfferExchange comes here only when the balance covers the price, so 500 with
    // a price of 120 reads 380, and an exact match reads 0.
    SetLabel(confirm.txtCoinAfter, std::to_string(shown.cost - shown.price));
    if (confirm.goAmount) {
        confirm.goAmount->SetActive(shown.rewardType != RewardManager::reward_shutamp);
        SetLabel(confirm.txtAmount, "x" + std::to_string(shown.rewardCnt));
    }
}

void ExchangeConfirm::OnClose() {
    // Once OK was tapped this returns at once, so the popup can't be dismissed while the exchange
    // is pending.
    if (!Answer()) return;
    if (onFinish) onFinish(false);
    Close();
}

}  // namespace morvane
