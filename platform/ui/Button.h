#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

// Calls its click listeners when clicked while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    using Selectable::Selectable;

    UiEvent<> onClick;

    void OnPointerClick(PointerEvent& e) override;
};

}  // namespace platform
