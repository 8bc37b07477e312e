#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiMath.h"

namespace platform {

// Moves its content inside the viewport by dragging, with inertia and an elastic or clamped edge.
// The content is a child of the viewport (or of the scroll rect, which is then the viewport) and is
// moved by its anchored position. Normalised positions run 0-1 along each axis, with vertical 1 at
// the top of the content and horizontal 0 at its left.
class ScrollRect : public SceneObject, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    using SceneObject::SceneObject;

    Ref<SceneObject> content;
    // Null means the scroll rect itself.
    Ref<SceneObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    // Called with the normalised position after a frame in which the content moved.
    UiEvent<Vec2> onValueChanged;

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;

protected:
    void OnLateFrame() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
    };
    SceneObject* View() { return viewport ? viewport.Get() : this; }
    const SceneObject* View() const { return viewport ? viewport.Get() : this; }
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedOnAxis(float value, int axis);

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace platform
