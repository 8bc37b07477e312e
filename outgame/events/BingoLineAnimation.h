#pragma once

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// The mark over a completed line of the bingo card. Its animator plays the flash of a line completed
// since the player last looked (bool "line_new") or the plain appearance of an older one, and each clip
// calls EndLineAnimation at its end.
class BingoLineAnimation : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kEndEvent = "EndLineAnimation";

    using SceneObject::SceneObject;

    platform::Animator* animator = nullptr;
    std::function<void()> onFinish;

    // Set before the line is shown: showing it starts the clip chosen by isNew.
    void ShowAnimation(bool isNew, std::function<void()> finish);
    void EndLineAnimation();

    // The mark's animator with both clips, under the line; its bar is the child "Bar".
    static platform::Animator* BuildAnimator(BingoLineAnimation& line);

protected:
    void OnAnimationEvent(const platform::AnimationEvent& e) override;
};

}  // namespace morvane
