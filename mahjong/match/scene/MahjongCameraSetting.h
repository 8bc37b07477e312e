#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

namespace morvane {

class TouchInput;

// Fits the table camera and the interface canvas to the screen's shape every frame: a screen wider than
// 9:16 is fitted by its height and shows the table as on 9:16, a narrower one by its width with a larger
// view so that the table's width stays whole. A drag on the table's touch surface pulls the view against
// it and zooms in (a full drag of 400 to 60 %), springing back when released.
class MahjongCameraSetting : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr float drag_ratio = 2000.0f;
    static constexpr float kMaxDrag = 400;

    // The view size at a screen size (defaultSize on the reference shape and wider); the canvas matches the
    // height when matchHeight comes back true.
    static float FitSize(float defaultSize, platform::Vec2 referenceAspect, float width, float height,
                         bool& matchHeight);
    // A drag held within kMaxDrag of its start.
    static platform::Vec2 HoldDrag(platform::Vec2 drag);
    // The drag after a frame of springing back.
    static platform::Vec2 SpringBack(platform::Vec2 drag, float deltaTime);

    // Scene values: the camera (the parent camera when unset) and the canvas over the table, the touch
    // surface whose drags pull the view (offsets in its own units), the view size on a 9:16 screen.
    platform::Camera* camera = nullptr;
    platform::Canvas* canvas = nullptr;
    TouchInput* touchInput = nullptr;
    float default_size = 1;
    platform::Vec2 default_ar{9, 16};

    void OnDragBegin() { dragging = true; }
    void OnDragEnd() { dragging = false; }
    void OnDragging(platform::Vec2 delta) { drag = HoldDrag(delta); }

    float screen_width = 0, screen_height = 0;
    platform::Vec3 camera_default_pos{0, 0, 0};
    float orthographicSize = 1;
    bool dragging = false;
    platform::Vec2 drag{0, 0};

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Fit();
};

}  // namespace morvane
