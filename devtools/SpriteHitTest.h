#pragma once

#include "platform/runtime/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvents.h"

namespace morvane {

// A developer's drag-and-drop probe: an interface object that follows the finger; while it is dragged it
// lets the pointer through, so that what lies beneath (a DropTarget) takes the drop. Its pictures are its
// children. Positions are in its parent's space.
class SpriteHitTest : public platform::CanvasGroup,
                      public platform::PointerDownHandler,
                      public platform::PointerUpHandler,
                      public platform::PointerClickHandler,
                      public platform::BeginDragHandler,
                      public platform::DragHandler,
                      public platform::EndDragHandler {
public:
    using CanvasGroup::CanvasGroup;
    static constexpr int INVALID_POINTOR_ID = -10000;

    // A screen point in the object's own space; the point itself when it cannot be mapped.
    platform::Vec2 ToLocalPosition(float x, float y) const;

    void OnPointerDown(platform::PointerEvent& e) override { posPointLast = InParent(e.position); }
    void OnPointerUp(platform::PointerEvent& e) override { posPointLast = InParent(e.position); }
    void OnPointerClick(platform::PointerEvent& e) override { posPointLast = InParent(e.position); }
    void OnBeginDrag(platform::PointerEvent& e) override;
    void OnDrag(platform::PointerEvent& e) override;
    void OnEndDrag(platform::PointerEvent& e) override;

    int pointerId = INVALID_POINTOR_ID;
    platform::Vec2 posBeginDrag, posPointLast;

protected:
    void OnFirstFrame() override { pointerId = INVALID_POINTOR_ID; }

private:
    platform::Vec2 InParent(platform::Vec2 screen) const;
};

}  // namespace morvane
