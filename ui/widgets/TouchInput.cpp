/*
 * Turns raw pointer events into tap, long-tap and drag callbacks. A press claims pointerId, and
 * from there it ends as a tap, becomes a long tap in OnFrame, or is handed over to draggingId when
 * a drag begins. Each handler ignores pointers that don't hold the matching id.
 */
#include "ui/widgets/TouchInput.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectGeometry.h"

namespace morvane {

TouchInput::TouchInput(std::string name) : Image(std::move(name)) {
    SetColor(platform::Color::Clear());
}

void TouchInput::OnPointerDown(platform::PointerEvent& e) {
    // A second finger is ignored while the first is held.
    if (pointerId != INVALID_POINTOR_ID) return;
    pointerId = e.pointerId;
    pointorPos = Convert(e.position);
    isPointorDown = true;
    timePointorDown = GetRuntime()->GetClock().RealTime();
    if (onTapStart) onTapStart(pointorPos);
}

void TouchInput::OnFrame() {
    // Once isLongtap is set this returns early, so the start callback comes once per press.
    if (!isPointorDown || !enableLongTap || isLongtap) return;
    if (GetRuntime()->GetClock().RealTime() - timePointorDown >= timeLongtapThreshold) {
        isLongtap = true;
        if (onLongtapStart) onLongtapStart(pointorPos);
    }
}

void TouchInput::OnPointerUp(platform::PointerEvent& e) {
    if (e.pointerId != pointerId) return;
    pointorPos = Convert(e.position);
    if (isLongtap) {
        if (onLongtapEnd) onLongtapEnd(pointorPos);
    } else if (isPointorDown) {
        if (onTap) onTap(pointorPos);
    }
    isLongtap = false;
    isPointorDown = false;
    pointerId = INVALID_POINTOR_ID;
}

void TouchInput::CancelTap() {
    if (isLongtap && onLongtapEnd) onLongtapEnd(pointorPos);
    isLongtap = false;
    isPointorDown = false;
    pointerId = INVALID_POINTOR_ID;
}

void TouchInput::CancelDrag() {
    isLongtap = false;
    isPointorDown = false;
    pointerId = INVALID_POINTOR_ID;
    draggingId = INVALID_POINTOR_ID;
}

void TouchInput::OnBeginDrag(platform::PointerEvent& e) {
    if (e.pointerId != pointerId) return;
    draggingId = e.pointerId;
    pointorPos = LastDragPos = Convert(e.position);
    // Gives up the press, so the later release isn't taken for a tap; a running long tap gets its
    // end callback before the drag starts.
    CancelTap();
    if (onBeginDrag) onBeginDrag(pointorPos);
}

void TouchInput::OnDrag(platform::PointerEvent& e) {
    if (draggingId == INVALID_POINTOR_ID || e.pointerId != draggingId) return;
    const platform::Vec2 p = Convert(e.position);
    // From a start at x 10, moves to 15 and 18 report offsets 5 and 8 here, and steps 5 and 3
    // below.
    if (onDraging) onDraging({p.x - pointorPos.x, p.y - pointorPos.y});
    if (onDragingDelta) onDragingDelta({p.x - LastDragPos.x, p.y - LastDragPos.y});
    LastDragPos = p;
}

void TouchInput::OnEndDrag(platform::PointerEvent& e) {
    if (draggingId == INVALID_POINTOR_ID || e.pointerId != draggingId) return;
    draggingId = INVALID_POINTOR_ID;
    pointorPos = Convert(e.position);
    if (onEndDrag) onEndDrag(pointorPos);
    if (onEndDragDelta) onEndDragDelta(pointorPos, e.delta);
}

// Returns plain screen pixels when there is no canvas or the point can't be converted, even with
// useUIposition set.
platform::Vec2 TouchInput::Convert(platform::Vec2 screen) const {
    const platform::Canvas* canvas = platform::CanvasOf(*this);
    if (!useUIposition || !canvas) return screen;
    platform::Vec2 local;
    if (!platform::ScreenPointToLocalPoint(*this, screen, local)) return screen;
    if (canvas->renderMode != platform::Canvas::RenderMode::WorldSpace) return local;
    const platform::Vec3 world = platform::GeometryOf(*this).world.Apply({local.x, local.y, 0});
    return {world.x, world.y};
}

}  // namespace morvane
