/*
 * Shows one card on offer and reports its goodsId when it is tapped. SetData keeps a copy of the
 * data and the callback, which OnClickChange relies on later, so it has to run before a tap can
 * have an effect.
 */
#include "outgame/events/ExchangeCardSelectItem.h"

#include "data/MasterData.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

void ExchangeCardSelectItem::SetData(const ExchangeSelect::ExchangeData& data,
                                     std::shared_ptr<platform::Sprite> unit,
                                     std::function<void(int goodsId)> onExchangeDelegate) {
    exchangeData = data;
    onExchange = std::move(onExchangeDelegate);
    const auto& cards = MasterData::Instance().mstIdolCardList;
    if (commonCardS)
        commonCardS->SetCardData(cards ? cards->FindByCardId(data.rewardId) : nullptr, nullptr, nullptr,
                                 nullptr, true);
    for (platform::Image* image : imgUnit) {
        if (image) image->SetSprite(unit);
    }
    ShowNode(goExchanged, data.isGet);
    SetLabel(txtCoin, platform::Format("{0:#,0}", data.price));
    ShowNode(goNew, data.isNew);
}

void ExchangeCardSelectItem::OnClickChange() {
    // A card already obtained ignores the tap entirely, without even the button sound.
    if (exchangeData.isGet) return;
    AudioManager::PlayButtonSE();
    if (onExchange) onExchange(exchangeData.goodsId);
}

}  // namespace morvane
