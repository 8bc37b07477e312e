#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// The base of the widgets that take input. A selectable is an image (its background, which also
// receives the pointer) with an interactable flag and a visual state; an animator can follow the state
// by the names StateName gives ("Normal", "Disabled", ...).
class Selectable : public Image,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    using Image::Image;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled, active, and not switched off by a canvas group above it.
    bool IsInteractable() const;

    State CurrentState() const { return state_; }
    static const char* StateName(State state);
    UiEvent<State> onStateChanged;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;

protected:
    void OnLateFrame() override { UpdateState(); }
    void OnShown() override { UpdateState(); }
    void UpdateState();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    State state_ = State::Normal;
};

}  // namespace platform
