/*
 * Lets code react to pointer input on a node by adding listeners instead of writing a handler
 * class. Each override forwards its event at once to the matching UiEvent, with no interactable
 * check such as Button makes and no state kept between calls.
 */
#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Turns every pointer event that reaches it into a listener call. Being a drag handler, it takes
// drags from the nodes above it.
class EventTrigger : public SceneObject,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public LongPressHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    using SceneObject::SceneObject;

    // Listeners receive the event as const, so they can read it but not change it as a handler
    // could.
    UiEvent<const PointerEvent&> onDown, onUp, onClick, onLongPress, onBeginDrag, onDrag, onEndDrag, onDrop,
        onEnter, onExit;
    // Handed out by LongPressSeconds() on each call, so a change counts from the next time it is
    // asked for.
    float longPressSeconds = 0.4f;

    void OnPointerDown(PointerEvent& e) override { onDown.Invoke(e); }
    void OnPointerUp(PointerEvent& e) override { onUp.Invoke(e); }
    void OnPointerClick(PointerEvent& e) override { onClick.Invoke(e); }
    void OnLongPress(PointerEvent& e) override { onLongPress.Invoke(e); }
    float LongPressSeconds() const override { return longPressSeconds; }
    void OnBeginDrag(PointerEvent& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEvent& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEvent& e) override { onEndDrag.Invoke(e); }
    void OnDrop(PointerEvent& e) override { onDrop.Invoke(e); }
    void OnPointerEnter(PointerEvent& e) override { onEnter.Invoke(e); }
    void OnPointerExit(PointerEvent& e) override { onExit.Invoke(e); }
};

}  // namespace platform
