#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// Fills the bars left around the central frame (this node's rect) on screens of another shape than
// the design: each bar is shown only while it has room and is sized to it, and its optional sprite
// renderer is fitted over it.
class common_outside : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::SceneObject* top = nullptr;
    platform::SceneObject* bottom = nullptr;
    platform::SceneObject* left = nullptr;
    platform::SceneObject* right = nullptr;
    platform::SpriteRenderer* maskTop = nullptr;
    platform::SpriteRenderer* maskBottom = nullptr;
    platform::SpriteRenderer* maskLeft = nullptr;
    platform::SpriteRenderer* maskRight = nullptr;
    // Shown only while the scene is authored; removed when created.
    platform::SceneObject* placeholder = nullptr;

    float canvasWidth = 0, canvasHeight = 0, frameWidth = 0, frameHeight = 0;
    bool firstFrame = true;

    void UpdateMask();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Bar(platform::SceneObject* bar, platform::SpriteRenderer* mask, bool shown, platform::Vec2 size,
             platform::Vec2 offset);
};

}  // namespace morvane
