#pragma once

#include <functional>

#include "data/BingoRewardList.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// The panel that presents one bingo reward: its picture and message pop in, stay a moment and fade;
// the animation calls EndAnimation at its end, which removes the panel.
class BingoGetReward : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kEndEvent = "EndAnimation";

    using SceneObject::SceneObject;
    static platform::Template Layout();

    platform::Image* imgReward = nullptr;
    platform::Text* txtName = nullptr;
    std::function<void()> onFinish;

    void ShowReward(const BingoReward& reward, std::function<void()> finish);
    void EndAnimation();

protected:
    void OnAnimationEvent(const platform::AnimationEvent& e) override;
};

}  // namespace morvane
