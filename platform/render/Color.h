/*
 * A plain value type for colours, compared exactly and multiplied channel by channel without
 * clamping, so factors within 0-1 give a product within 0-1.
 */
#pragma once

#include <cstdint>

namespace platform {

// A colour with straight (not premultiplied) alpha, each channel 0-1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBBAA
    static constexpr Color FromRgba32(uint32_t v) {
        // Example: 0xFF800000 gives r 1, g 128/255 (about 0.502), b 0 and a 0.
        return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
                (v & 0xff) / 255.0f};
    }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
