/*
 * Stateless arithmetic for wrapping and easing carousel offsets; the caller keeps the offset
 * between frames.
 */
#include "ui/widgets/PageCarousel.h"

#include <algorithm>
#include <cmath>

namespace morvane {

float PageCarousel::Repeat(float t, float length) {
    if (length <= 0) return 0;
    // Repeat(-50, 300) gives -50 + 300 = 250; the clamp catches rounding at the ends.
    return std::clamp(t - length * std::floor(t / length), 0.0f, length);
}

float PageCarousel::PagePosition(int i, float width, int count, float offset) {
    float x = width * static_cast<float>(i) - offset;
    const float length = width * static_cast<float>(count);
    // A strip without length could never raise x, so the loop below would not end.
    if (length <= 0) return x;
    while (x < -width) x += length;
    return x;
}

float PageCarousel::Ease(float offset, float target, float deltaTime) {
    return offset + (target - offset) * std::clamp(10 * deltaTime, 0.0f, 1.0f);
}

}  // namespace morvane
