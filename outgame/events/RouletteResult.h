#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// The win or miss panel of the roulette: the prize's picture and text, shown while its animation plays.
// The animation ends by calling EndAnimation, which hides the panel.
class RouletteResult : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    using SceneObject::SceneObject;

    platform::Image* icon_item = nullptr;
    platform::Text* tx_desc = nullptr;
    // True from SetActive(true) until the animation has ended.
    bool isBusy = false;

    void Init(int rewardType, int rewardId, int rewardCnt, const std::string& text);
    // Showing hides the panel first, so that its animation starts over.
    void SetActive(bool value);
    void EndAnimation();

    void OnAnimationEvent(const platform::AnimationEvent& e) override;
};

}  // namespace morvane
