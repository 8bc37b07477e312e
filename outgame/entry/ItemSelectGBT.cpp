/*
 * Runs the stepwise heart bet of the golden-bet-time popup. SetEvent takes the starting bet as the
 * step size and builds a heart account capped at ten steps; an accepted OnBet then takes one step
 * from that account and raises useHeartCnt and betCount together. Refresh redraws the hearts, the
 * red counter and the bet button from that state, so it has to run after the state changes.
 */
#include "outgame/entry/ItemSelectGBT.h"

#include "core/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void ItemSelectGBT::InitEvent() {
    if (goldenBetTime.goParent) goldenBetTime.goParent->SetActive(false);
    for (platform::Image* img : goldenBetTime.imgHearts) img->SetActive(false);
}

void ItemSelectGBT::ShowCount(Counter& counter, int value) {
    const std::string text = std::to_string(value);
    if (counter.imgCount) counter.imgCount->SetText(text);
    if (counter.imgCountFx) counter.imgCountFx->SetText(text);
}

void ItemSelectGBT::SetEvent(int /*heartBetCnt*/) {
    // Must be set before WaitsForFirstStep is asked, since the Mahjong override reads this member.
    // A base of 3 gives a cap of 30.
    heartBetCnt = useHeartCnt;
    if (goldenBetTime.goParent) goldenBetTime.goParent->SetActive(true);
    const userData* data = GameData::Instance()._userData.get();
    const int hearts = data ? data->heart : 0;
    heartData.emplace(hearts, data ? data->heartItemCnt : 0, kSteps * heartBetCnt);
    if (WaitsForFirstStep(hearts)) {
        useHeartCnt = 0;
        ShowCount(gbtRed, 0);
    } else {
        heartData->Bet(heartBetCnt);
        betCount += 1;
    }
    Refresh();
}

void ItemSelectGBT::Refresh() {
    if (!heartData) return;
    for (size_t i = 0; i < goldenBetTime.imgHearts.size(); ++i)
        goldenBetTime.imgHearts[i]->SetActive(static_cast<int>(i) < heartData->heartCnt);
    RefreshHeartCounts();
    // Covers steps 1 to 9; at 0 the zero written by SetEvent stays, and from step 10 OnBet writes
    // the gold counter instead.
    if (betCount > 0 && betCount < kSteps) ShowCount(gbtRed, betCount * heartBetCnt);
    if (goldenBetTime.btnBet)
        goldenBetTime.btnBet->SetInteractable(heartData->heartCnt > 0 || heartData->itemCnt > 0);
}

void ItemSelectGBT::OnBet() {
    if (!heartData || !heartData->IsBet(heartBetCnt) || useHeartCnt >= heartData->maxCnt) return;
    AudioManager::PlayButtonSE();
    if (heartData->totalHeartCnt <= 0) return;
    heartData->Bet(heartBetCnt);
    useHeartCnt += heartBetCnt;
    betCount += 1;
    if (betCount < kSteps) {
        // Switched off and on around the new text, so the effect object is activated afresh at
        // each red step.
        if (gbtRed.goFx) gbtRed.goFx->SetActive(false);
        ShowCount(gbtRed, useHeartCnt);
        if (gbtRed.goFx) gbtRed.goFx->SetActive(true);
    } else {
        if (gbtRed.goPanel) gbtRed.goPanel->SetActive(false);
        ShowCount(gbtGold, useHeartCnt);
        if (gbtGold.goPanel) gbtGold.goPanel->SetActive(true);
    }
    Refresh();
}

void ItemSelectGBT::Play() {
    if (gbtGold.goPanel && gbtGold.goPanel->ActiveSelf() && gbtGold.goParticle)
        gbtGold.goParticle->SetActive(false);
    Finish(true, true);
}

void ItemSelectGBT::ShowParticle() {
    if (gbtGold.goPanel && gbtGold.goPanel->ActiveSelf() && gbtGold.goParticle)
        gbtGold.goParticle->SetActive(true);
}

void ItemSelectGBTBabanuki::InitEvent() {
    ItemSelectGBT::InitEvent();
    ShowOldMaidItems(txtShuffleItemCnt, txtJokerLoupeCnt);
}

}  // namespace morvane
