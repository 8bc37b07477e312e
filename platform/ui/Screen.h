#pragma once

#include "platform/ui/UiMath.h"

namespace platform {

// The facts of the screen that the interface adapts to, in pixels. The safe area is the part not
// covered by notches and rounded corners, with its origin at the bottom-left like every screen point.
struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    Rect2 safeArea{0, 0, 1080, 1920};
};

}  // namespace platform
