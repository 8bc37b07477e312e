/*
 * Shows one exchange event as a title and period and hands its event id to the callback when
 * tapped.
 */
#include "outgame/events/ExchangeItem.h"

#include "outgame/events/ExchangeSelect.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/ui/RawImage.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void ExchangeItem::SetData(const Exchange::ExchangeData& shown, std::function<void(int eventId)> onSelect) {
    data = shown;
    onSelectExchange = std::move(onSelect);
    // Hidden first, so that a banner from earlier data can't cover the title set below.
    ShowNode(imgBanner, false);
    SetLabel(txtTitle, std::string(ExchangeSelect::UnitName(shown.exchangeType)) + "交換所");
    SetLabel(txtDispDt, shown.dispDt);
}

void ExchangeItem::OnClickSelectChange() {
    AudioManager::PlayButtonSE();
    if (onSelectExchange) onSelectExchange(data.eventId);
}

}  // namespace morvane
