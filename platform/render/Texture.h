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

    static uint32_t Pack(const Color& c);
    static Color Unpack(uint32_t rgba);

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace platform
