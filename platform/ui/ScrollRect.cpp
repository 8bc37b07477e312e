/*
 * Turns pointer drags into positions of the content and, once the pointer lets go, carries the
 * content on by inertia or brings it back to the edge. ViewBounds and ContentBounds express both
 * boxes in the viewport's space, and CalculateOffset compares them to find the correction an edge
 * needs. Drag events place the content directly. OnLateFrame then moves it if no drag is on,
 * measures the speed if one is, and reports a changed position, so velocity_ links the drag to the
 * glide after it.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/runtime/Runtime.h"
#include "platform/ui/RectGeometry.h"

namespace platform {

namespace {

// Gives how far the content may visibly pass the edge for a given pull, keeping the sign. With a
// view of 1000, a pull of 100 shows about 52, and no pull reaches the full view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target, as used for the elastic return.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target; it then stops there with zero speed instead
    // of swinging back. The division needs dt above 0, which OnLateFrame checks before calling.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect2 r = RectOf(*View());
    return {{r.x, r.y}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const SceneObject* c = content.Get();
    if (!c) return {};
    const NodeGeometry cg = GeometryOf(*c);
    const NodeGeometry vg = GeometryOf(*View());
    Affine toView;
    // A viewport with a zero scale cannot be inverted, so the bounds come back empty.
    if (!vg.world.Inverse(toView)) return {};
    const Affine m = toView * cg.world;
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    const Rect2& r = cg.rect;
    // Four corners are needed because a rotated content's extremes may lie at any of them.
    for (const Vec3 corner :
         {Vec3{r.x, r.y, 0}, Vec3{r.x, r.YMax(), 0}, Vec3{r.XMax(), r.YMax(), 0}, Vec3{r.XMax(), r.y, 0}}) {
        const Vec3 p = m.Apply(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    const Bounds view = ViewBounds();
    const Vec2 pivot = c->Rect().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        float& lo = axis == 0 ? b.min.x : b.min.y;
        float& hi = axis == 0 ? b.max.x : b.max.y;
        const float viewSize = axis == 0 ? view.Size().x : view.Size().y;
        // With a view 500 high, content 300 high and pivot y 1, the excess of 200 goes below the
        // content, so it rests at the top.
        const float excess = viewSize - (hi - lo);
        if (excess > 0) {
            const float p = axis == 0 ? pivot.x : pivot.y;
            lo -= excess * p;
            hi += excess * (1 - p);
        }
    }
    return b;
}

// Returns the correction to add after a move by delta so that no gap shows at an edge. With a view
// from 0 to 500 and content from 0 to 800, a delta of 50 would open a gap of 50 on the left, so
// the offset is -50. Gaps up to 0.001 count as none, which keeps rounding from starting a spring.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    if (horizontal) {
        c.min.x += delta.x;
        c.max.x += delta.x;
        const float minOffset = view.min.x - c.min.x;
        const float maxOffset = view.max.x - c.max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        c.min.y += delta.y;
        c.max.y += delta.y;
        const float maxOffset = view.max.y - c.max.y;
        const float minOffset = view.min.y - c.min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    SceneObject* c = content.Get();
    if (!c) return;
    // Taking the rect from a non-const node counts as a layout change, so callers come here when
    // they have a position to apply.
    Vec2& p = c->Rect().anchoredPosition;
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
}

// Measures how much of the hidden length lies before the view's lower edge. Content from -300 to
// 500 in a view from 0 to 500 hides 300, and (0 + 300) / 300 = 1, the top. Content pulled past an
// edge gives values outside 0 to 1.
Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {};
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = axis == 0 ? view.min.x : view.min.y;
        const float contentMin = axis == 0 ? c.min.x : c.min.y;
        const float hidden = (axis == 0 ? c.Size().x - view.Size().x : c.Size().y - view.Size().y);
        const float v =
            hidden > 0.001f ? (viewMin - contentMin) / hidden : (viewMin > contentMin + 0.001f ? 1.0f : 0.0f);
        (axis == 0 ? out.x : out.y) = v;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

// The reverse of NormalizedPosition: value 1 with 300 hidden puts the content's lower edge 300
// below the view's. The value is not clamped, and the axis loses its speed so that inertia does
// not carry the content away from the place just set.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    SceneObject* c = content.Get();
    if (!c) return;
    const Bounds view = ViewBounds();
    const Bounds b = ContentBounds();
    const float hidden = axis == 0 ? b.Size().x - view.Size().x : b.Size().y - view.Size().y;
    const float wantedMin = (axis == 0 ? view.min.x : view.min.y) - value * hidden;
    const float move = wantedMin - (axis == 0 ? b.min.x : b.min.y);
    Vec2& pos = c->Rect().anchoredPosition;
    if (std::fabs(move) > 0.001f) (axis == 0 ? pos.x : pos.y) += move;
    (axis == 0 ? velocity_.x : velocity_.y) = 0;
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!content) return;
    Vec2 local;
    // If the pointer's ray misses the viewport's plane, no drag begins and OnDrag ignores the
    // moves that follow.
    if (!ScreenPointToLocalPoint(*View(), e.position, local)) return;
    velocity_ = {};
    dragging_ = true;
    pointerStart_ = local;
    contentStart_ = content->Rect().anchoredPosition;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    SceneObject* c = content.Get();
    if (!dragging_ || !c) return;
    Vec2 local;
    if (!ScreenPointToLocalPoint(*View(), e.position, local)) return;
    // Working from the positions saved at the start, not from the last move, keeps the rubber
    // effect from building up over many events.
    Vec2 position{contentStart_.x + local.x - pointerStart_.x, contentStart_.y + local.y - pointerStart_.y};
    const Vec2 current = c->Rect().anchoredPosition;
    const Vec2 offset = CalculateOffset({position.x - current.x, position.y - current.y});
    position = {position.x + offset.x, position.y + offset.y};
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        // The position was just set back to the edge, and this lets part of the pull out again: an
        // offset of -100 in a view of 1000 ends about 52 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    // velocity_ is kept, so that OnLateFrame can continue the movement from it.
    dragging_ = false;
}

void ScrollRect::OnLateFrame() {
    SceneObject* c = content.Get();
    if (!c) return;
    const float dt = GetRuntime()->DeltaTime();
    const Vec2 offset = CalculateOffset({});
    // Content at rest inside its edges skips this block, and so avoids marking its layout as
    // changed.
    if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vec2 position = c->Rect().anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? position.x : position.y;
            const float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // The target is the place where the overhang is gone. The same v comes from the
                // drag, so a fast release can still travel outwards before it returns.
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowing independent of the frame rate: at 0.135 a
                // speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vec2 current = std::as_const(*c).Rect().anchoredPosition;
            // The offset found earlier belongs to the old position, so the edge is tested again
            // for the new one.
            const Vec2 o = CalculateOffset({position.x - current.x, position.y - current.y});
            position = {position.x + o.x, position.y + o.y};
        }
        SetContentPosition(position);
    }
    // Read through a const node: this runs every frame and must not count as a layout change.
    const Vec2 now = std::as_const(*c).Rect().anchoredPosition;
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        const Vec2 measured{(now.x - previousPosition_.x) / dt, (now.y - previousPosition_.y) / dt};
        // Blends the measured speed in gradually, so that one uneven frame does not decide the
        // glide. A frame of 1/60 second counts for about 0.17, and one of 0.1 second or more
        // replaces the old value.
        const float k = std::min(1.0f, dt * 10);
        velocity_ = {velocity_.x + (measured.x - velocity_.x) * k,
                     velocity_.y + (measured.y - velocity_.y) * k};
    }
    // The first frame just records the position, without an event. Later ones compare positions,
    // so moves made by other code are reported too.
    if (!hasPrevious_ || now != previousPosition_) {
        const bool moved = hasPrevious_;
        previousPosition_ = now;
        hasPrevious_ = true;
        // Runs after the position is stored, so if a listener moves the content again, the next
        // frame sees that as a new change.
        if (moved) onValueChanged.Invoke(NormalizedPosition());
    }
}

}  // namespace platform
