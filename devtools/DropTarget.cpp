/*
 * Lights up while a dragged object is over it and centres a dropped one on itself. The pointer
 * events only set isHit; the frame update turns it into a colour.
 */
#include "devtools/DropTarget.h"

#include "platform/ui/RectGeometry.h"

namespace morvane {

void DropTarget::OnPointerEnter(platform::PointerEvent& e) {
    // A finger that enters without dragging anything leaves it false.
    isHit = e.dragging && e.pointerDrag.Get() != nullptr;
}

void DropTarget::OnDrop(platform::PointerEvent& e) {
    // Cleared before the early returns, so the light goes out even when nothing can be moved.
    isHit = false;
    platform::SceneObject* dropped = e.pointerDrag.Get();
    if (!dropped || !dropped->Parent()) return;
    // The dropped object's centre moves onto this one's, in the dropped object's parent's space.
    const platform::Vec2 centre = platform::LocalToScreenPoint(*this, platform::RectOf(*this).Center());
    const platform::Vec2 now = platform::LocalToScreenPoint(*dropped, platform::RectOf(*dropped).Center());
    platform::Vec2 to, from;
    if (!platform::ScreenPointToLocalPoint(*dropped->Parent(), centre, to) ||
        !platform::ScreenPointToLocalPoint(*dropped->Parent(), now, from))
        return;
    platform::Vec2& at = dropped->Rect().anchoredPosition;
    // Adding the difference works whatever the anchors are: with centres at 230 and 300, x grows
    // by 70.
    at = {at.x + to.x - from.x, at.y + to.y - from.y};
}

void DropTarget::OnFrame() {
    const platform::Color& wanted = isHit ? color_hit : color_normal;
    if (GetColor() != wanted) SetColor(wanted);
}

}  // namespace morvane
