#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

// A sprite placed in the world by its node's transform, outside any canvas. Simple drawing shows the
// sprite at its pixels-per-unit size around its pivot; sliced and tiled drawing fill `size` (world units).
class SpriteRenderer : public SceneObject {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    using SceneObject::SceneObject;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    std::shared_ptr<Material> material;
    // Drawn in this order, higher in front; sprites of one order are drawn far to near.
    int sortingOrder = 0;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    bool enabled = true;
};

}  // namespace platform
