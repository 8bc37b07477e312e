#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/runtime/Math.h"

namespace platform {

// A region of a texture with a pivot, as images and sprite renderers show it. `rect` is in texture
// pixels with the origin at the bottom-left; `border` (left, bottom, right, top) is for sliced drawing.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    float rect[4] = {0, 0, 0, 0};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    float border[4] = {0, 0, 0, 0};

    float Width() const { return rect[2]; }
    float Height() const { return rect[3]; }

    // A sprite showing the whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, std::string name = {});
};

}  // namespace platform
