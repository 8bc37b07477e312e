/*
 * Keeps each toggle's value in step with its group, its graphic and its listeners. Every change
 * made through a toggle runs Toggle::Set, which asks the group to turn the others off; the group
 * writes to those others directly instead of calling Set. The group holds its members as
 * references in joining order, skips empty ones, and hands out plain copies of the list for its
 * loops.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace platform {

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group is left first, so setting the same group again moves the toggle to the end of
    // the joining order.
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this, true);
    }
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(this);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* group = group_.Get();
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    // Turning off the last one that is on, where that is not allowed, is undone here: isOn_ goes
    // false, no toggle is found on, and it becomes true again. It then differs from the requested
    // value, so the listeners hear nothing.
    if (group && (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff))) {
        isOn_ = true;
        group->NotifyToggleOn(this, notify);
    }
    ShowGraphic();
    // A listener may set this toggle again; the value it sees is the one set last.
    if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->enabled = isOn_;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& t : toggles_) {
        if (t && t->IsOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (t && t->IsOn()) out.push_back(t.Get());
    }
    return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (t) out.push_back(t.Get());
    }
    return out;
}

void ToggleGroup::Register(Toggle* toggle) {
    for (const auto& t : toggles_) {
        if (t.Get() == toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Loops over a copy, because a listener may make toggles join or leave the group.
    for (Toggle* other : Toggles()) {
        if (other == toggle || !other->IsOn()) continue;
        // Turned off directly: a group member turning off never asks the group for a replacement here.
        other->isOn_ = false;
        other->ShowGraphic();
        if (notify) other->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Switching off is allowed for the length of the loop; otherwise Set would turn the last
    // toggle back on.
    const bool old = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    const auto on = ActiveToggles();
    if (!allowSwitchOff && on.empty()) {
        const auto all = Toggles();
        if (!all.empty()) all.front()->SetIsOn(true);
        return;
    }
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

}  // namespace platform
