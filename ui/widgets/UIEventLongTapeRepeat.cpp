/*
 * Moves a press from tapped to longTapped at the threshold, and lets the release raise onClick or
 * onUp depending on which of the two is set.
 */
#include "ui/widgets/UIEventLongTapeRepeat.h"

#include "platform/runtime/Runtime.h"

namespace morvane {

void UIEventLongTapeRepeat::OnPointerDown(platform::PointerEvent&) {
    tapped = true;
    longTapped = false;
    timeLogTap = 0;
    timeTapStart = GetRuntime()->GetClock().RealTime();
}

void UIEventLongTapeRepeat::OnFrame() {
    if (tapped && GetRuntime()->GetClock().RealTime() - timeTapStart >= logtapThreshold) {
        tapped = false;
        longTapped = true;
    }
    if (!longTapped) return;
    // The frame that crosses the threshold already counts, so with the defaults the first repeat
    // comes about 0.4 s after the press.
    timeLogTap += GetRuntime()->DeltaTime();
    if (timeLogTap + 1e-5f >= repeatTime) {  // frame steps add up with rounding
        timeLogTap = 0;
        onLongtap.Invoke();
    }
}

void UIEventLongTapeRepeat::OnPointerUp(platform::PointerEvent& e) {
    if (longTapped && !e.dragging) onUp.Invoke();
    longTapped = false;
    timeLogTap = 0;
    if (tapped) {
        tapped = false;
        if (!e.dragging) onClick.Invoke();
    }
}

}  // namespace morvane
