/*
 * Fills the panel with one reward and waits for the kEndEvent animation event, then removes the
 * panel and reports to the caller, which in Bingo moves on to the next reward.
 */
#include "outgame/events/BingoGetReward.h"

#include "core/RewardManager.h"
#include "outgame/events/NodeHelpers.h"

namespace morvane {

void BingoGetReward::ShowReward(const BingoReward& reward, std::function<void()> finish) {
    onFinish = std::move(finish);
    // Shown again, the panel's animation starts from its beginning.
    SetActive(false);
    RewardManager::SetReward(reward.rewardType, reward.rewardCnt, reward.rewardId, imgReward, nullptr,
                             nullptr);
    SetLabel(txtName, reward.rewardMessage);
    SetActive(true);
}

void BingoGetReward::EndAnimation() {
    // Held in a local, since the member goes away with the destroyed panel.
    const std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    platform::Destroy(this);
    if (finish) finish();
}

void BingoGetReward::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == kEndEvent) EndAnimation();
}

}  // namespace morvane
