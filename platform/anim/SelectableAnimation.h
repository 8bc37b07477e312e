#pragma once

namespace platform {

class Animator;
class Selectable;

// Lets an animator show a selectable's state: every state change sets the trigger of the state's name
// ("Normal", "Highlighted", "Pressed", "Selected", "Disabled") after clearing the others, and each of
// those states the animator has is entered from any state by its trigger.
void FollowSelectableStates(Selectable& selectable, Animator& animator);

}  // namespace platform
