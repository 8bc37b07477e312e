/*
 * Arms bTapped on a press and clears it at the long tap or the release, whichever comes first, so
 * that one press raises at most one event.
 */
#include "ui/widgets/UIEventLongTap.h"

#include "platform/runtime/Runtime.h"

namespace morvane {

void UIEventLongTap::OnPointerDown(platform::PointerEvent&) {
    if (!enabled) return;
    bTapped = true;
    timeTapStart = GetRuntime()->GetClock().RealTime();
}

void UIEventLongTap::OnFrame() {
    if (bTapped && GetRuntime()->GetClock().RealTime() - timeTapStart >= logtapThreshold) {
        bTapped = false;
        onLongtap.Invoke();
    }
}

void UIEventLongTap::OnPointerUp(platform::PointerEvent& e) {
    if (!bTapped) return;
    bTapped = false;
    if (!e.dragging) onClick.Invoke();
}

}  // namespace morvane
