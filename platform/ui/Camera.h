#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiMath.h"

namespace platform {

// An orthographic camera: it looks along its own +z; its orthographic size is half the height of the
// view in world units, and the width follows the screen's aspect.
class Camera : public SceneObject {
public:
    using SceneObject::SceneObject;

    float orthographicSize = 5;

    // World point of a screen point (pixels, origin bottom-left); screen.z is the distance along the view.
    Vec3 ScreenToWorldPoint(Vec3 screen, const ScreenInfo& info) const;
    // Screen point of a world point; z is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world, const ScreenInfo& info) const;
    // The ray through a screen point, in world space.
    Ray ScreenPointToRay(Vec2 screen, const ScreenInfo& info) const;
    // World units per screen pixel.
    float UnitsPerPixel(const ScreenInfo& info) const;
};

// The map of a node's own space into world space through the transforms of its parents (no rects).
Affine TransformWorldMatrix(const SceneObject& node);

}  // namespace platform
