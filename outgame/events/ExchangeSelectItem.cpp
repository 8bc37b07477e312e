/*
 * Fills one goods tile from its exchange data and reports a tap on it. SetData first hides the
 * optional parts and then shows those the data calls for, so a tile filled a second time keeps
 * nothing of its earlier goods. It also stores the data and the callback that OnClickChange reads,
 * so a tap before SetData reports nothing.
 */
#include "outgame/events/ExchangeSelectItem.h"

#include "core/RewardManager.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

void SetUnit(platform::Image* image, const std::shared_ptr<platform::Sprite>& unit) {
    if (image) image->SetSprite(unit);
}

}  // namespace

void ExchangeSelectItem::SetData(const ExchangeSelect::ExchangeData& data,
                                 std::shared_ptr<platform::Sprite> unit,
                                 std::function<void(int goodsId)> onExchangeDelegate) {
    ShowNode(iconItem, false);
    ShowNode(badge, false);
    ShowNode(Exchangeable.node, false);
    SetLabel(Exchangeable.price, "");
    ShowNode(Replaced.node, false);
    ShowNode(AmountData.node, false);
    SetLabel(AmountData.amount, "");
    exchangeData = data;
    onExchange = std::move(onExchangeDelegate);
    ShowNode(badge, data.isNew);
    RewardManager::SetReward(data.rewardType, data.rewardCnt, data.rewardId, iconItem, nullptr, nullptr);
    // A reward_shutamp tile keeps the amount hidden as reset above. For the other kinds a count of
    // 0 writes "x0", but its node stays hidden.
    if (data.rewardType != RewardManager::reward_shutamp) {
        SetLabel(AmountData.amount, "x" + std::to_string(data.rewardCnt));
        ShowNode(AmountData.node, data.rewardCnt > 0);
    }
    if (data.isGet) {
        ShowNode(Replaced.node, true);
        SetUnit(Replaced.unit, unit);
    } else {
        ShowNode(Exchangeable.node, true);
        SetLabel(Exchangeable.price, std::to_string(data.price));
        SetUnit(Exchangeable.unit, unit);
    }
}

void ExchangeSelectItem::OnClickChange() {
    if (exchangeData.isGet) return;
    AudioManager::PlayButtonSE();
    if (onExchange) onExchange(exchangeData.goodsId);
}

}  // namespace morvane
