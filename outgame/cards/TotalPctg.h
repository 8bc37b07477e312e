#pragma once

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Text;
}

namespace morvane {

// The total bonus of a deck as a number in percent with one decimal: the over colour from 1000.0, a crown
// from 1525.0 that rings "SFX_31" when it appears. A change of the target can move the shown number over
// to it within 0.3 s, in growing steps; the crown and its sound follow the shown number.
class TotalPctg : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr float kOver = 1000.0f;
    static constexpr float kCrown = 1525.0f;
    static constexpr float defTime = 0.3f;

    // Scene data: the number, the percent sign beside it (none when the number carries its own sign),
    // the crown and the two colours.
    platform::Text* txt = nullptr;
    platform::Text* percent = nullptr;
    platform::SceneObject* crown = nullptr;
    platform::Color normal{0.22f, 0.17f, 0.22f, 1};
    platform::Color over{0.86f, 0.18f, 0.2f, 1};
    // True when the number is written with its sign, as "{0:F1}%", into txt alone.
    bool signInText = false;

    // The animation: the number shown, the target and the time since the target was set.
    float old_totalPctg = 0;
    float new_totalPctg = 0;
    float time = 0;

    // Hides the number and the crown.
    void Initialize();
    // Shows a value now, without touching the animation.
    void SetValue(float value);
    // A new target: with isChange the shown number moves over to it, otherwise it jumps.
    void SetTarget(float value, bool isChange);

protected:
    void OnFrame() override;
};

}  // namespace morvane
