/*
 * Converts between a value, its fraction of the range and the anchors of the fill and handle. A
 * press or drag goes through SetFromPointer to a fraction along the track, then by
 * SetNormalizedValue to Set, which stores value_, moves the visuals and notifies. Assigning a
 * public field such as maxValue or direction moves nothing by itself; the next change of value
 * does.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectGeometry.h"

namespace platform {

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    // The limits may be given in descending order, which std::clamp itself does not allow.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // With wholeNumbers, dragging from 2.1 to 2.4 stays at 2 and fires nothing.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float n = NormalizedValue();
    auto setAxis = [&](Vec2& v, float value) { (vertical ? v.y : v.x) = value; };
    if (SceneObject* fill = fillRect.Get()) {
        RectData& r = fill->Rect();
        // At a quarter of the range, a RightToLeft fill spans 0.75 to 1 and its handle sits at
        // 0.75.
        setAxis(r.anchorMin, reverse ? 1 - n : 0);
        setAxis(r.anchorMax, reverse ? 1 : n);
    }
    if (SceneObject* handle = handleRect.Get()) {
        RectData& r = handle->Rect();
        setAxis(r.anchorMin, reverse ? 1 - n : n);
        setAxis(r.anchorMax, reverse ? 1 - n : n);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // The track is the handle's (or else the fill's) parent, else the slider itself.
    const SceneObject* track = this;
    if (const SceneObject* h = handleRect.Get(); h && h->Parent())
        track = h->Parent();
    else if (const SceneObject* f = fillRect.Get(); f && f->Parent())
        track = f->Parent();
    Vec2 local;
    if (!ScreenPointToLocalPoint(*track, screen, local)) return;
    const Rect2 rect = RectOf(*track);
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float length = vertical ? rect.height : rect.width;
    if (length <= 0) return;
    float n = std::clamp(((vertical ? local.y - rect.y : local.x - rect.x)) / length, 0.0f, 1.0f);
    // Matches the mirroring in UpdateVisuals: a press at 0.75 of a reversed track gives 0.25.
    if (reverse) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace platform
