#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// The jigsaw popup's panel of a completed sheet: the card picture and the reward's message, shown while
// its animation plays; the animation's end calls EndAnimation.
class JigsawGetReward : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    using SceneObject::SceneObject;

    platform::Image* imgCard = nullptr;
    platform::Text* txtName = nullptr;
    std::function<void()> onFinish;

    void ShowReward(const std::string& message, std::shared_ptr<platform::Sprite> card,
                    std::function<void()> finish);
    void EndAnimation();
    void Hide() { SetActive(false); }

    void OnAnimationEvent(const platform::AnimationEvent& e) override;
};

}  // namespace morvane
