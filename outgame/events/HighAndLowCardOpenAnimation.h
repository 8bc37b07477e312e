#pragma once

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// The card of the high-and-low event: it turns over to show the drawn card ("hl_card_open", which calls
// OpenedCard at its end) and back to its back ("hl_card_in", which calls ClosedCard). Each end calls
// the callback given to its start once and forgets it. The turn shows the child "Face" in place of
// "Back" at its middle.
class HighAndLowCardOpenAnimation : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    using SceneObject::SceneObject;

    platform::Animator* animator = nullptr;
    std::function<void()> onFinish;

    void OpenCardAnimation(std::function<void()> finish);
    void CloseCardAnimation(std::function<void()> finish);
    void OpenedCard();
    void ClosedCard();

    // The card's animator with its resting state and both turns.
    static platform::Animator* BuildAnimator(HighAndLowCardOpenAnimation& card);

protected:
    void OnAnimationEvent(const platform::AnimationEvent& e) override;

private:
    void Finish();
};

}  // namespace morvane
