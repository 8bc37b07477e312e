/*
 * Wires a selectable's state changes to an animator's triggers: it adds a transition for each
 * state the animator has, then registers a listener and runs it once.
 */
#include "platform/anim/SelectableAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {
constexpr Selectable::State kStates[] = {Selectable::State::Normal, Selectable::State::Highlighted,
                                         Selectable::State::Pressed, Selectable::State::Selected,
                                         Selectable::State::Disabled};
}

void FollowSelectableStates(Selectable& selectable, Animator& animator) {
    for (Selectable::State s : kStates) {
        const std::string name = Selectable::StateName(s);
        if (animator.HasState(name)) animator.AddTransition({"", name, {{name}}, false, 1});
    }
    const Ref<Animator> target(&animator);
    // The listener stays with the selectable after this function returns, so it holds a Ref and
    // does nothing once the animator is gone.
    auto follow = [target](Selectable::State state) {
        if (!target) return;
        for (Selectable::State s : kStates) target->ResetTrigger(Selectable::StateName(s));
        target->SetTrigger(Selectable::StateName(state));
    };
    selectable.onStateChanged.AddListener(follow);
    // The listener hears only later changes, so the current state is applied here.
    follow(selectable.CurrentState());
}

}  // namespace platform
