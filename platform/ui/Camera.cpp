/*
 * Converts between screen pixels and world space for an orthographic view. Pixels are measured
 * from the screen's centre and scaled by UnitsPerPixel, then the camera's world matrix, or its
 * inverse, does the rest.
 */
#include "platform/ui/Camera.h"

#include <vector>

namespace platform {

Affine TransformWorldMatrix(const SceneObject& node) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* n = &node; n; n = n->Parent()) chain.push_back(n);
    Affine world;
    // The chain runs from the node up to the root, so it is walked backwards to apply the root's
    // transform outermost.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->LocalTransform();
        world = world * Affine::FromTransform(t.position, t.rotation, t.scale);
    }
    return world;
}

float Camera::UnitsPerPixel(const ScreenInfo& info) const {
    // An orthographic size of 5 on a screen 1000 pixels high gives 10 / 1000 = 0.01 units per
    // pixel.
    return info.height > 0 ? 2 * orthographicSize / static_cast<float>(info.height) : 0;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, const ScreenInfo& info) const {
    const float k = UnitsPerPixel(info);
    const Vec3 local{(screen.x - info.width * 0.5f) * k, (screen.y - info.height * 0.5f) * k, screen.z};
    return TransformWorldMatrix(*this).Apply(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, const ScreenInfo& info) const {
    Affine inverse;
    if (!TransformWorldMatrix(*this).Inverse(inverse)) return {};
    const Vec3 local = inverse.Apply(world);
    const float k = UnitsPerPixel(info);
    // A zero scale would divide by zero below.
    if (k == 0) return {};
    return {local.x / k + info.width * 0.5f, local.y / k + info.height * 0.5f, local.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen, const ScreenInfo& info) const {
    const Affine world = TransformWorldMatrix(*this);
    const float k = UnitsPerPixel(info);
    const Vec3 local{(screen.x - info.width * 0.5f) * k, (screen.y - info.height * 0.5f) * k, 0};
    // All rays share the camera's +z direction; only the origin depends on the screen point.
    return {world.Apply(local), world.ApplyVector({0, 0, 1})};
}

}  // namespace platform
