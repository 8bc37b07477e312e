#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

// A value between minValue and maxValue set by pressing or dragging along the slider. The fill rect's
// anchors cover the filled part and the handle's anchors sit at the value.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    using Selectable::Selectable;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<SceneObject> fillRect;
    Ref<SceneObject> handleRect;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float value_ = 0;
};

}  // namespace platform
