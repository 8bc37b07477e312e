#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace morvane {

// A touch surface (its own rect takes the pointer; clear unless coloured) that turns pointer events into
// tap, long-tap and drag callbacks, following one pointer at a time. Hold times count real time.
// Positions are in the surface's local space with useUIposition (world space on a world canvas),
// otherwise screen pixels.
class TouchInput : public platform::Image,
                   public platform::PointerDownHandler,
                   public platform::PointerUpHandler,
                   public platform::PointerClickHandler,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler {
public:
    using PositionDelegate = std::function<void(platform::Vec2 position)>;
    using VectorDelegate = std::function<void(platform::Vec2 offset)>;
    using EndDragDeltaDelegate = std::function<void(platform::Vec2 position, platform::Vec2 delta)>;
    static constexpr int INVALID_POINTOR_ID = -10000;

    explicit TouchInput(std::string name);

    bool enableLongTap = false;
    float timeLongtapThreshold = 0.4f;
    PositionDelegate onTap, onTapStart, onLongtapStart, onLongtapEnd;
    bool useUIposition = false;
    VectorDelegate onDraging;
    VectorDelegate onDragingDelta;
    PositionDelegate onBeginDrag, onEndDrag;
    EndDragDeltaDelegate onEndDragDelta;
    bool isPointorDown = false;
    bool isLongtap = false;
    double timePointorDown = 0;
    int pointerId = INVALID_POINTOR_ID;
    int draggingId = INVALID_POINTOR_ID;
    platform::Vec2 LastDragPos;
    platform::Vec2 pointorPos;

    // Ends the press without a tap (a long tap in progress ends with its end callback).
    void CancelTap();
    // Forgets the pointer and the drag without any callback.
    void CancelDrag();

    void OnPointerDown(platform::PointerEvent& e) override;
    void OnPointerUp(platform::PointerEvent& e) override;
    void OnPointerClick(platform::PointerEvent&) override {}
    void OnBeginDrag(platform::PointerEvent& e) override;
    void OnDrag(platform::PointerEvent& e) override;
    void OnEndDrag(platform::PointerEvent& e) override;

protected:
    void OnFirstFrame() override { pointerId = INVALID_POINTOR_ID; }
    void OnFrame() override;

private:
    platform::Vec2 Convert(platform::Vec2 screen) const;
};

}  // namespace morvane
