#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/testing/UiHarness.h"
#include "platform/ui/RectGeometry.h"

namespace platform {

inline std::ostream& operator<<(std::ostream& os, const Rect2& r) {
    return os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

// The node's rect on the screen (pixels, origin bottom-left), for unrotated nodes.
inline Rect2 ScreenRect(const SceneObject& node) {
    Vec3 c[4];
    WorldCorners(node, c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

inline ::testing::AssertionResult RectNear(const Rect2& actual, const Rect2& expected,
                                           float tolerance = 0.01f) {
    const bool ok = std::fabs(actual.x - expected.x) <= tolerance &&
                    std::fabs(actual.y - expected.y) <= tolerance &&
                    std::fabs(actual.width - expected.width) <= tolerance &&
                    std::fabs(actual.height - expected.height) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect " << actual << ", expected " << expected;
}

// A node stretched over its whole parent.
inline void Stretch(SceneObject& node) {
    node.Rect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// A rect of the given size whose bottom-left corner sits at (x, y) of its parent's bottom-left corner.
inline void Place(SceneObject& node, float x, float y, float w, float h) {
    node.Rect() = {{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}};
}

}  // namespace platform
