#pragma once

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// The win of a high-and-low pick: the effect "mv_win" and the win mark, whose animation calls
// EndWinAnim at its end; that hides the mark and calls the callback once.
class HighAndLowWinAnimation : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kEndEvent = "EndWinAnim";

    using SceneObject::SceneObject;

    platform::SceneObject* goWin = nullptr;
    platform::Animator* animator = nullptr;
    std::function<void()> onFinish;

    void ShowWinAnimation(std::function<void()> finish);
    void EndWinAnim();

    // The mark's animator; the mark is the child "Win".
    static platform::Animator* BuildAnimator(HighAndLowWinAnimation& win);

protected:
    void OnAnimationEvent(const platform::AnimationEvent& e) override;
};

}  // namespace morvane
