#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

// An on/off switch. In a group, turning one on turns the others off; a group that does not allow
// switching off keeps one on, so clicking the one that is on leaves it on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    using Selectable::Selectable;

    bool IsOn() const { return isOn_; }
    // Sets the value and tells the listeners (and, turning on, the group).
    void SetIsOn(bool on) { Set(on, true); }
    // Sets the value without any listener call; the group's other toggles turn off silently too.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    // Shown (enabled) exactly while the toggle is on; usually the check mark.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    void OnPointerClick(PointerEvent& e) override;

protected:
    void OnDestroyed() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace platform
