#pragma once

#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

// What a pointer handler is told. Positions are screen pixels with the origin at the bottom-left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    // Movement since the previous pointer report.
    Vec2 delta;
    Vec2 pressPosition;
    // Real-time clock at the press.
    double pressRealTime = 0;
    bool dragging = false;
    // The press can still become a click: no drag and no long press yet.
    bool eligibleForClick = false;
    // The graphic under the pointer now, and the one that was pressed.
    Ref<SceneObject> hit;
    Ref<SceneObject> pressHit;
    // The nodes that took the press and the drag.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
};

// A node receives an event when it implements the handler and is the nearest such node at or above
// the graphic under the pointer. Each event type is looked up on its own, so a button inside a scroll
// view takes the press and click while the scroll view takes the drag.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
// Raised once when the press is held without a drag for LongPressSeconds of real time; the release of
// a long press sends no click.
class LongPressHandler {
public:
    virtual ~LongPressHandler() = default;
    virtual void OnLongPress(PointerEvent& e) = 0;
    virtual float LongPressSeconds() const { return 0.4f; }
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};

// The nearest node at or above `from` that implements the handler H and is active, or null.
template <class H>
SceneObject* HandlerAbove(SceneObject* from) {
    for (SceneObject* n = from; n; n = n->Parent()) {
        if (n->ActiveInHierarchy() && dynamic_cast<H*>(n)) return n;
    }
    return nullptr;
}

}  // namespace platform
