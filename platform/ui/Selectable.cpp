/*
 * Reduces the interactable flag, the pointer flags and the widget's surroundings to one visual
 * state. The pointer handlers and SetInteractable each record a flag and then call UpdateState,
 * which works the state out afresh and reports a change through onStateChanged. The late-frame
 * hook calls it too, because a parent or canvas group can change without touching these flags.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

const char* Selectable::StateName(State state) {
    switch (state) {
        case State::Normal:
            return "Normal";
        case State::Highlighted:
            return "Highlighted";
        case State::Pressed:
            return "Pressed";
        case State::Selected:
            return "Selected";
        case State::Disabled:
            return "Disabled";
    }
    return "Normal";
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    UpdateState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && enabled && ActiveInHierarchy() && GroupsAllowInteraction(*this);
}

void Selectable::UpdateState() {
    State next = State::Normal;
    if (!IsInteractable()) {
        next = State::Disabled;
    } else if (pressed_) {
        next = State::Pressed;
    } else if (hovered_) {
        next = State::Highlighted;
    }
    if (next == state_) return;
    // Stored before the event goes out, so a listener that calls back in does not fire the same
    // change again.
    state_ = next;
    onStateChanged.Invoke(next);
}

void Selectable::OnPointerDown(PointerEvent&) {
    pressed_ = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    pressed_ = false;
    UpdateState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hovered_ = true;
    UpdateState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    hovered_ = false;
    UpdateState();
}

}  // namespace platform
