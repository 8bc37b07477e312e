/*
 * Builds textures with a pixel buffer sized to their dimensions, samples single texels, and wraps
 * a whole texture as a sprite.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Sprite.h"

namespace platform {

Texture::Texture(std::string name, int width, int height)
    : Texture(std::move(name), width, height,
              std::vector<uint32_t>(static_cast<size_t>(std::max(0, width)) *
                                    static_cast<size_t>(std::max(0, height)))) {}

Texture::Texture(std::string name, int width, int height, std::vector<uint32_t> pixels)
    : name_(std::move(name)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::move(pixels)) {
    // A buffer of another length is fitted here: missing pixels become 0, which unpacks to fully
    // transparent, and extra ones are dropped.
    pixels_.resize(static_cast<size_t>(width_) * height_);
}

const float* Texture::UnitSteps() {
    static const auto steps = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return steps.data();
}

Color Texture::Sample(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color::Clear();
    // With a width of 4, u = 0.5 picks column 2; u = 1 gives 4, one past the end, and is clamped
    // to 3.
    const int x = std::clamp(static_cast<int>(std::floor(u * width_)), 0, width_ - 1);
    // Rows run downwards while v runs upwards, so v = 1 reads row 0.
    const int y = std::clamp(static_cast<int>(std::floor((1.0f - v) * height_)), 0, height_ - 1);
    return Unpack(At(x, y));
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    // The name is read from the texture before the pointer is moved away below.
    sprite->name = name.empty() && texture ? texture->Name() : std::move(name);
    if (texture) {
        sprite->rect[2] = static_cast<float>(texture->Width());
        sprite->rect[3] = static_cast<float>(texture->Height());
    }
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace platform
