#pragma once

#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on, and exactly one unless switching off is allowed.
class ToggleGroup : public SceneObject {
public:
    using SceneObject::SceneObject;

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The first toggle that is on, in the order they joined; null when none is.
    Toggle* FirstActiveToggle() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With switching off not allowed and none on, the first toggle is turned on; of several that are
    // on, the first stays on.
    void EnsureValidState();

protected:
    void OnFirstFrame() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
