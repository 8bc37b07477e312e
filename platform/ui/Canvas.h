#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiMath.h"

namespace platform {

// The root of a screen's widgets. Screen-overlay and camera canvases take the size of the screen
// scaled towards the reference resolution; a world canvas is a rect of its own size placed by its
// transform in the world.
class Canvas : public SceneObject {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    using SceneObject::SceneObject;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1080, 1920};
    // 0 scales by the width, 1 by the height, values between blend the two logarithmically.
    float matchWidthOrHeight = 0;
    // Drawn and hit in this order, higher in front; overlay canvases are in front of all others.
    int sortingOrder = 0;
    // The camera of a camera or world canvas; a camera canvas without one behaves as an overlay.
    Ref<Camera> worldCamera;
    // Distance of a camera canvas in front of its camera.
    float planeDistance = 100;

    // Screen pixels per canvas unit for screen canvases; 1 for world canvases.
    float ScaleFactor() const;
    // The canvas's own rect (origin at its pivot).
    Rect2 CanvasRect() const;
    // Maps canvas space into the space the canvas lives in: screen pixels for an overlay, the world for
    // camera and world canvases. parentWorld is the world map of the canvas's parent (world mode).
    Affine CanvasMatrix(const Affine& parentWorld) const;
    // The ray of a screen point in the space CanvasMatrix maps into.
    bool ScreenRay(Vec2 screen, Ray& ray) const;
    // The screen point of a point of the canvas's outer space.
    Vec2 OuterToScreen(Vec3 p) const;

    bool IsOverlay() const;
    const ScreenInfo& Screen() const;
};

// The canvas a node belongs to (the nearest canvas among the node and its parents), or null.
Canvas* CanvasOf(const SceneObject& node);
// The canvas at the top of the node's canvases (a nested canvas belongs to its outer one).
Canvas* RootCanvasOf(const SceneObject& node);

}  // namespace platform
