/*
 * Fills and shows the completion panel in one call, then reports the end of its clip through the
 * finish callback.
 */
#include "outgame/events/JigsawGetReward.h"

namespace morvane {

void JigsawGetReward::ShowReward(const std::string& message, std::shared_ptr<platform::Sprite> card,
                                 std::function<void()> finish) {
    Hide();
    onFinish = std::move(finish);
    // Without a card picture the image keeps what it had.
    if (imgCard && card) imgCard->SetSprite(std::move(card));
    if (txtName) txtName->SetText(message);
    SetActive(true);
}

void JigsawGetReward::EndAnimation() {
    if (onFinish) onFinish();
}

void JigsawGetReward::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == "EndAnimation") EndAnimation();
}

}  // namespace morvane
