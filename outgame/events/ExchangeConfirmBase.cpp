/*
 * Switches a confirmation popup between its question and its shortage message and lets one answer
 * through. BeginConfirm and ShowError clear isFinish; Answer sets it, so a second tap on either
 * button does nothing.
 */
#include "outgame/events/ExchangeConfirmBase.h"

#include "outgame/events/NodeHelpers.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void ExchangeConfirmBase::BeginConfirm(const ExchangeSelect::ExtchangeCofirmData& shown,
                                       std::function<void(bool ok)> finish) {
    data = shown;
    onFinish = std::move(finish);
    isFinish = false;
    ShowNode(goConfirm, true);
    ShowNode(goError, false);
}

void ExchangeConfirmBase::SetUnits(const std::vector<platform::Image*>& images,
                                   const std::shared_ptr<platform::Sprite>& unit) {
    for (platform::Image* image : images) {
        if (image) image->SetSprite(unit);
    }
}

// ExchangeSelect calls this without BeginConfirm, so onFinish is still empty and closing the
// message reports no answer.
void ExchangeConfirmBase::ShowError(int exchangeType) {
    isFinish = false;
    SetLabel(errorConfirm.txtMsg,
             std::string("所持") + ExchangeSelect::UnitName(exchangeType) + "が足りません。");
    ShowNode(goConfirm, false);
    ShowNode(goError, true);
}

bool ExchangeConfirmBase::Answer() {
    if (isFinish) return false;
    isFinish = true;
    AudioManager::PlayButtonSE();
    return true;
}

void ExchangeConfirmBase::OnClickChange() {
    // Answer comes first because it sets isFinish before the callback runs, so a repeated tap
    // can't send a second exchange.
    if (Answer() && onFinish) onFinish(true);
}

}  // namespace morvane
