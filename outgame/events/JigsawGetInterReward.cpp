/*
 * Fills the panel, shows it and, when its clip raises the EndAnimation event, calls the finish
 * callback; hiding it again is left to the caller.
 */
#include "outgame/events/JigsawGetInterReward.h"

#include "core/RewardManager.h"

namespace morvane {

// SetReward comes before Show, which merely stores the callback and activates the panel.
void JigsawGetInterReward::SetReward(int id, int count, int type, const std::string& message) {
    Hide();
    if (imgReward) RewardManager::SetReward(type, count, id, imgReward, nullptr, nullptr);
    if (txtName) txtName->SetText(message);
}

void JigsawGetInterReward::Show(std::function<void()> finish) {
    onFinish = std::move(finish);
    SetActive(true);
}

void JigsawGetInterReward::EndAnimation() {
    if (onFinish) onFinish();
}

void JigsawGetInterReward::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == "EndAnimation") EndAnimation();
}

}  // namespace morvane
