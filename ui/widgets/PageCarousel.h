#pragma once

namespace morvane {

// The arithmetic shared by the paged carousels (banners, introductions): positions wrap around the
// strip of all pages.
struct PageCarousel {
    // t - length x floor(t / length), limited to 0-length.
    static float Repeat(float t, float length);
    // Where page i sits: width x i - offset, raised by the strip's length while it is left of -width.
    static float PagePosition(int i, float width, int count, float offset);
    // One frame of easing towards the target: a tenth of the rest per 1/100 s, at most all of it.
    static float Ease(float offset, float target, float deltaTime);
};

}  // namespace morvane
