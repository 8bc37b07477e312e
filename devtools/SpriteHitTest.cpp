/*
 * Moves a dragged interface object by the difference between successive pointer positions, both
 * mapped into its parent's space. Beginning a drag sets the reference point, each drag step
 * applies the change and moves the reference on, and ending the drag lets the object receive the
 * pointer again.
 */
#include "devtools/SpriteHitTest.h"

#include "platform/ui/RectGeometry.h"

namespace morvane {

platform::Vec2 SpriteHitTest::ToLocalPosition(float x, float y) const {
    platform::Vec2 local;
    return platform::ScreenPointToLocalPoint(*this, {x, y}, local) ? local : platform::Vec2{x, y};
}

platform::Vec2 SpriteHitTest::InParent(platform::Vec2 screen) const {
    platform::Vec2 local;
    if (Parent() && platform::ScreenPointToLocalPoint(*Parent(), screen, local)) return local;
    return screen;
}

void SpriteHitTest::OnBeginDrag(platform::PointerEvent& e) {
    posPointLast = posBeginDrag = InParent(e.position);
    // What lies beneath takes the drop.
    blocksRaycasts = false;
}

void SpriteHitTest::OnDrag(platform::PointerEvent& e) {
    const platform::Vec2 p = InParent(e.position);
    platform::Vec2& at = Rect().anchoredPosition;
    // Adding the change instead of assigning the point keeps the finger's grip offset: a pointer
    // going from x 100 to 108 takes an object at 40 to 48.
    at = {at.x + p.x - posPointLast.x, at.y + p.y - posPointLast.y};
    posPointLast = p;
}

void SpriteHitTest::OnEndDrag(platform::PointerEvent& e) {
    posPointLast = InParent(e.position);
    blocksRaycasts = true;
}

}  // namespace morvane
