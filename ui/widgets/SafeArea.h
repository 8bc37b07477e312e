#pragma once

namespace platform {
class Canvas;
}

namespace morvane {

// The margins of the screen covered by notches and rounded corners.
class SafeArea {
public:
    // Canvas units (pixels without a canvas), each edge measured inwards from the screen's edge.
    struct Insets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    // A canvas that matches the width scales by the reference width, any other by the reference height.
    static Insets GetSafeRect(const platform::Canvas* canvas);
};

}  // namespace morvane
