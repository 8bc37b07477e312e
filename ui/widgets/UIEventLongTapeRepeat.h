#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace morvane {

// A press that clicks when released soon, or, held for logtapThreshold seconds of real time, repeats
// onLongtap every repeatTime seconds of frame time until released, then raises onUp (steppers).
class UIEventLongTapeRepeat : public platform::SceneObject,
                              public platform::PointerDownHandler,
                              public platform::PointerUpHandler {
public:
    using SceneObject::SceneObject;

    platform::UiEvent<> onClick;
    platform::UiEvent<> onLongtap;
    platform::UiEvent<> onUp;
    float logtapThreshold = 0.3f;
    float repeatTime = 0.1f;
    bool tapped = false;
    bool longTapped = false;
    double timeTapStart = 0;
    float timeLogTap = 0;

    void OnPointerDown(platform::PointerEvent& e) override;
    void OnPointerUp(platform::PointerEvent& e) override;

protected:
    void OnFrame() override;
};

}  // namespace morvane
