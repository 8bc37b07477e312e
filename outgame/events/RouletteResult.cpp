/*
 * Fills, shows and hides the roulette's result panel; isBusy is set when it is shown and cleared
 * by the clip's closing event or by SetActive(false).
 */
#include "outgame/events/RouletteResult.h"

#include "core/RewardManager.h"

namespace morvane {

void RouletteResult::Init(int rewardType, int rewardId, int rewardCnt, const std::string& text) {
    // The miss panel has neither widget, so both may be null.
    if (icon_item) RewardManager::SetReward(rewardType, rewardCnt, rewardId, icon_item, nullptr, nullptr);
    if (tx_desc) tx_desc->SetText(text);
}

void RouletteResult::SetActive(bool value) {
    isBusy = value;
    if (value) SceneObject::SetActive(false);
    SceneObject::SetActive(value);
}

void RouletteResult::EndAnimation() {
    isBusy = false;
    SceneObject::SetActive(false);
}

void RouletteResult::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == "EndAnimation") EndAnimation();
}

}  // namespace morvane
