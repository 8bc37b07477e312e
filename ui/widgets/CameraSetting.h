#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace morvane {

// Keeps a 2D camera (its parent unless set) and a canvas at the 9:16 design aspect: a wider screen
// matches the canvas to the height and keeps the camera's size; a taller one matches the width and
// enlarges the camera so that the visible width stays the same. Checked every frame.
class CameraSetting : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    float default_size = 1;
    platform::Vec2 default_ar{9, 16};
    float screen_width = 0;
    float screen_height = 0;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Canvas> canvas;
    float orthographicSize = 1;

    virtual void UpdateLayout();

protected:
    void OnFirstFrame() override;
    void OnFrame() override { UpdateLayout(); }
};

}  // namespace morvane
