/*
 * Works out how large a canvas is, where it lies and how screen points reach it. The render mode
 * decides the outer space: pixels for an overlay, world units otherwise. CanvasMatrix, ScreenRay
 * and OuterToScreen have to agree on that space, and they share IsOverlay and the same screen data
 * to do so.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/ui/UiSystem.h"

namespace platform {

namespace {
// Stands in when the runtime has no UiSystem, so Screen() can always return a reference.
const ScreenInfo kDefaultScreen;
}

const ScreenInfo& Canvas::Screen() const {
    const UiSystem* ui = UiSystem::Of(GetRuntime());
    return ui ? ui->Screen() : kDefaultScreen;
}

bool Canvas::IsOverlay() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ||
           (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    const ScreenInfo& s = Screen();
    if (s.width <= 0 || s.height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float logWidth = std::log2(s.width / referenceResolution.x);
    const float logHeight = std::log2(s.height / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel out: twice the reference width and half its
    // height at 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Rect2 Canvas::CanvasRect() const {
    if (renderMode == RenderMode::WorldSpace) {
        const RectData& r = Rect();
        // The origin is at the pivot, so a width of 200 with a pivot of 0.5 starts at x = -100.
        return {-r.pivot.x * r.sizeDelta.x, -r.pivot.y * r.sizeDelta.y, r.sizeDelta.x, r.sizeDelta.y};
    }
    const ScreenInfo& s = Screen();
    const float k = ScaleFactor();
    const float w = s.width / k, h = s.height / k;
    return {-w * 0.5f, -h * 0.5f, w, h};
}

Affine Canvas::CanvasMatrix(const Affine& parentWorld) const {
    const ScreenInfo& s = Screen();
    const float k = ScaleFactor();
    if (renderMode == RenderMode::WorldSpace) {
        const Transform& t = LocalTransform();
        return parentWorld * Affine::FromTransform(t.position, t.rotation, t.scale);
    }
    if (IsOverlay()) {
        return Affine::FromTransform({s.width * 0.5f, s.height * 0.5f, 0}, {}, {k, k, 1});
    }
    // The camera is set here, because IsOverlay() has already taken camera canvases without one.
    const Camera* camera = worldCamera.Get();
    // One canvas unit is k pixels, turned into world units by the camera's scale.
    const float unit = camera->UnitsPerPixel(s) * k;
    return TransformWorldMatrix(*camera) *
           Affine::FromTransform({0, 0, planeDistance}, {}, {unit, unit, unit});
}

bool Canvas::ScreenRay(Vec2 screen, Ray& ray) const {
    if (IsOverlay()) {
        // Overlay canvases lie at z = 0, so the ray starts just before that plane and points into
        // it.
        ray = {{screen.x, screen.y, -1}, {0, 0, 1}};
        return true;
    }
    const Camera* camera = worldCamera.Get();
    // A world canvas without its own camera falls back to the main camera; OuterToScreen makes the
    // same choice.
    if (!camera) {
        const UiSystem* ui = UiSystem::Of(GetRuntime());
        camera = ui ? ui->mainCamera.Get() : nullptr;
    }
    if (!camera) return false;
    ray = camera->ScreenPointToRay(screen, Screen());
    return true;
}

Vec2 Canvas::OuterToScreen(Vec3 p) const {
    if (IsOverlay()) return {p.x, p.y};
    const Camera* camera = worldCamera.Get();
    if (!camera) {
        const UiSystem* ui = UiSystem::Of(GetRuntime());
        camera = ui ? ui->mainCamera.Get() : nullptr;
    }
    if (!camera) return {};
    const Vec3 s = camera->WorldToScreenPoint(p, Screen());
    return {s.x, s.y};
}

Canvas* CanvasOf(const SceneObject& node) {
    for (const SceneObject* n = &node; n; n = n->Parent()) {
        if (auto* c = dynamic_cast<const Canvas*>(n)) return const_cast<Canvas*>(c);
    }
    return nullptr;
}

Canvas* RootCanvasOf(const SceneObject& node) {
    // The walk goes on after a match, so the last canvas found is the outermost.
    Canvas* found = nullptr;
    for (const SceneObject* n = &node; n; n = n->Parent()) {
        if (auto* c = dynamic_cast<const Canvas*>(n)) found = const_cast<Canvas*>(c);
    }
    return found;
}

}  // namespace platform
