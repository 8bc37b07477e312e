// Partial: no touch surface of the table feeds the drag yet (the local hand takes the table's drags).
#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

namespace morvane {

// Fits the table camera and the interface canvas to the screen's shape every frame: a screen wider than
// 9:16 is fitted by its height and shows the table as on 9:16, a narrower one by its width with a larger
// view so that the table's width stays whole. A drag pulls the view against it and zooms in (a full drag
// of 400 to 60 %), springing back when released.
class MahjongCameraSetting : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr float kReferenceAspect = 9.0f / 16.0f;
    static constexpr float drag_ratio = 2000.0f;
    static constexpr float kMaxDrag = 400;

    // The view size at a screen size (default_size on 9:16 and wider); the canvas matches the height when
    // matchHeight comes back true.
    static float FitSize(float defaultSize, float width, float height, bool& matchHeight);
    // A drag held within kMaxDrag of its start.
    static platform::Vec2 HoldDrag(platform::Vec2 drag);

    // Scene values: the camera and the canvas over the table; the view size on a 9:16 screen.
    platform::Camera* camera = nullptr;
    platform::Canvas* canvas = nullptr;
    float default_size = 1;

    void OnDragBegin() { dragging = true; }
    void OnDragEnd() { dragging = false; }
    void OnDragging(platform::Vec2 delta) { drag = HoldDrag(delta); }

    bool dragging = false;
    platform::Vec2 drag{0, 0};
    float orthographicSize = 1;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Fit();

    platform::Vec3 cameraDefaultPos_{0, 0, 0};
    float screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace morvane
