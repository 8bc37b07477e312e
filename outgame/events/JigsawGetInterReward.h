#pragma once

#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// The jigsaw popup's panel of an interim reward (earned at a piece count): its picture and name, shown
// while its animation plays; the animation's end calls EndAnimation.
class JigsawGetInterReward : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    using SceneObject::SceneObject;

    platform::Image* imgReward = nullptr;
    platform::Text* txtName = nullptr;
    std::function<void()> onFinish;

    // Hides the panel and fills it.
    void SetReward(int id, int count, int type, const std::string& message);
    void Show(std::function<void()> finish);
    void EndAnimation();
    void Hide() { SetActive(false); }

    void OnAnimationEvent(const platform::AnimationEvent& e) override;
};

}  // namespace morvane
