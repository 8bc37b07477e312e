/*
 * Fills the draw's result popup and hands control back through onFinish.
 */
#include "outgame/events/IconGet.h"

#include "core/GameData.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/IconGetItem.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void IconGet::Show(const std::vector<winPrize>& prizeList, int getKiramekiPt, std::function<void()> finish) {
    onFinish = std::move(finish);
    for (const winPrize& prize : prizeList) {
        if (auto* item = platform::Instantiate<IconGetItem>(iconGetItem, goParent))
            item->SetIconData(prize.prizeId, prize.isNew);
    }
    // The icons are already in place, so a template without the text loses only this message. A
    // gain of 0 or less selects the present box text; otherwise the total is the one in the user
    // data, or 0 without it.
    if (!txtInfo) return;
    const userData* data = GameData::Instance()._userData.get();
    txtInfo->SetText(getKiramekiPt <= 0
                         ? std::string(kToPresentBox)
                         : platform::Format(kGainFormat, getKiramekiPt, data ? data->kiramekiPt : 0));
}

void IconGet::OnClose() {
    AudioManager::PlayButtonSE();
    if (onFinish) onFinish();
}

void IconGet::OnExchange() {
    GameData& game = GameData::Instance();
    // Both choices are stored before OnClose, because onFinish may already act on them.
    game.selectScene = TitleScene::EXCHANGE;
    game.selectExchangeType = kTopazExchange;
    OnClose();
}

}  // namespace morvane
