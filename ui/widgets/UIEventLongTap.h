#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace morvane {

// A press on the graphics below this node that clicks when released soon, or turns into a long tap
// once held for logtapThreshold seconds of real time (its release then does nothing). A release while
// dragging does not click.
class UIEventLongTap : public platform::SceneObject,
                       public platform::PointerDownHandler,
                       public platform::PointerUpHandler {
public:
    using SceneObject::SceneObject;

    platform::UiEvent<> onClick;
    platform::UiEvent<> onLongtap;
    float logtapThreshold = 0.3f;
    bool bTapped = false;
    double timeTapStart = 0;
    // Off: presses are ignored (a card widget's taps switched off).
    bool enabled = true;

    void OnPointerDown(platform::PointerEvent& e) override;
    void OnPointerUp(platform::PointerEvent& e) override;

protected:
    void OnFrame() override;
};

}  // namespace morvane
