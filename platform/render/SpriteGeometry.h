#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/UiMath.h"

namespace platform {

// A corner of a flat triangle in a node's own space (y up) with its texture coordinates (v up).
struct FlatVertex {
    float x = 0, y = 0, u = 0, v = 0;
};

// Triangles (triples of corners) that show a sprite over a rect, as images and sprite renderers draw
// it. `unitsPerPixel` turns sprite pixels (borders, tile size) into units of the rect's space.
namespace SpriteGeometry {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// The texture coordinates of the sprite's rect: u0, v0, u1, v1.
void SpriteUv(const Sprite* sprite, float uv[4]);

// The whole sprite stretched over the rect (the whole texture when the sprite is null).
void Simple(const Sprite* sprite, const Rect2& rect, std::vector<FlatVertex>& out);
// Nine slices: the sprite's borders keep their size (shrunk together when the rect is smaller than
// both borders), the edges stretch along and the centre both ways.
void Sliced(const Sprite* sprite, const Rect2& rect, float unitsPerPixel, std::vector<FlatVertex>& out);
// The sprite repeated at its own size from the rect's bottom-left corner; the last row and column are
// cut to the rect.
void Tiled(const Sprite* sprite, const Rect2& rect, float unitsPerPixel, std::vector<FlatVertex>& out);
// The part of the simple picture that a fill of `amount` (0-1) shows. `origin` counts clockwise from the
// left (horizontal), bottom (vertical), bottom edge (radial 180 and 360) or bottom-left corner
// (radial 90).
void Filled(const Sprite* sprite, const Rect2& rect, FillMethod method, int origin, bool clockwise,
            float amount, std::vector<FlatVertex>& out);

// Shrinks the rect to the sprite's aspect ratio about the rect's centre.
Rect2 PreserveAspect(const Sprite* sprite, const Rect2& rect);

}  // namespace SpriteGeometry
}  // namespace platform
