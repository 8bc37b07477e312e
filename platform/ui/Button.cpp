/*
 * Passes a click on to the listeners, provided the button is interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
