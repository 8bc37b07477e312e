/*
 * Shows and hides the parts of the button to match its mode, skipping unset parts, and writes the
 * remaining time as text. A new wait time leaves the mode unchanged.
 */
#include "ui/widgets/btn_adv.h"

#include <cstdio>

namespace morvane {

namespace {
void Show(platform::SceneObject* part, bool shown) {
    if (part) part->SetActive(shown);
}
}  // namespace

void btn_adv::SetMode(MODE m) {
    mode = m;
    Refresh();
}

void btn_adv::SetWaitTime(int seconds) {
    waitSecond = seconds < 0 ? 0 : seconds;
    if (text_time) {
        char text[32];
        // For example, 75 seconds give 01:15.
        std::snprintf(text, sizeof text, "%02d:%02d", waitSecond / 60, waitSecond % 60);
        text_time->SetText(text);
    }
    Refresh();
}

void btn_adv::Refresh() {
    // Each case sets all four parts, so nothing stays visible from the mode before.
    switch (mode) {
        case ENABLE:
            Show(frame_active, true), Show(obj_efx, true), Show(frame_wait, false), Show(fukidashi, false);
            break;
        case DISABLE:
            Show(frame_wait, true), Show(frame_active, false), Show(obj_efx, false), Show(fukidashi, false);
            break;
        case WAIT:
            Show(frame_wait, true), Show(fukidashi, true), Show(frame_active, false), Show(obj_efx, false);
            break;
    }
}

}  // namespace morvane
