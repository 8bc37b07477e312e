#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

// A picture in memory: width x height pixels, rows top to bottom, each pixel 0xAABBGGRR in memory order
// R, G, B, A (straight alpha).
class Texture {
public:
    Texture(std::string name, int width, int height);
    Texture(std::string name, int width, int height, std::vector<uint32_t> pixels);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    std::vector<uint32_t>& Pixels() { return pixels_; }

    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int x, int y, uint32_t rgba) { pixels_[static_cast<size_t>(y) * width_ + x] = rgba; }
    // Nearest texel at normalised coordinates (u right, v up, as sprites use them).
    Color Sample(float u, float v) const;

    // Inline: the rasteriser calls them for every blended pixel.
    static uint32_t Pack(const Color& c) {
        // Rounded to the nearest of 255 steps (half up); clamped first, so never out of range.
        auto q = [](float v) { return static_cast<uint32_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); };
        return q(c.r) | q(c.g) << 8 | q(c.b) << 16 | q(c.a) << 24;
    }
    static Color Unpack(uint32_t p) {
        const float* k = UnitSteps();
        return {k[p & 0xff], k[(p >> 8) & 0xff], k[(p >> 16) & 0xff], k[p >> 24]};
    }

private:
    // n / 255 for n = 0..255.
    static const float* UnitSteps();

    std::string name_;
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace platform
