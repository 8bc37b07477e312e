/*
 * Places a tap ring and a particle trail under the pointer. OnCreate makes both instances once,
 * and OnFrame moves and restarts them as the pointer goes down and up. EffectPosition supplies the
 * place, and vecBefore keeps the last valid one for frames where none can be found.
 */
#include "ui/widgets/TapEffect.h"

#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "ui/widgets/DragEffect.h"

namespace morvane {

namespace {
// Gives the new instance the template's own scale once it is under its parent, and returns null if
// none could be made.
platform::SceneObject* Hidden(const platform::Template& tmpl, platform::SceneObject* parent, bool active) {
    platform::SceneObject* instance = platform::Instantiate(tmpl, parent);
    if (instance) {
        instance->SetLocalScale(tmpl.LocalTransform().scale);
        instance->SetActive(active);
    }
    return instance;
}
}  // namespace

void TapEffect::OnCreate() {
    if (tapEffect.Valid()) tapInstance = Hidden(tapEffect, this, false);
    if (dragEffect.Valid()) {
        dragInstance = dynamic_cast<DragEffect*>(Hidden(dragEffect, this, true));
        // The trail stays active but stopped; presses start and stop its particles instead of
        // hiding it.
        if (dragInstance) dragInstance->StopParticle();
    }
}

void TapEffect::OnFrame() {
    if (!tapInstance) return;
    const platform::UiSystem* ui = platform::UiSystem::Of(GetRuntime());
    if (!ui) return;
    const platform::Vec3 position = EffectPosition();
    // Moved before PlayParticle below, so the trail starts at the press.
    if (dragInstance) dragInstance->SetLocalPosition(position);
    if (ui->PointerWentDown()) {
        // Hidden and shown again, so its animation starts over.
        tapInstance->SetActive(false);
        tapInstance->SetLocalPosition(position);
        tapInstance->SetActive(true);
        if (dragInstance) dragInstance->PlayParticle();
    }
    if (ui->PointerWentUp() && dragInstance) dragInstance->StopParticle();
}

void TapEffect::OnAppPause(bool) {
    if (tapInstance) vecBefore = tapInstance->LocalTransform().position;
}

platform::Vec3 TapEffect::EffectPosition() {
    const platform::UiSystem* ui = platform::UiSystem::Of(GetRuntime());
    const platform::Camera* camera = targetCamera.Get();
    if (!ui || !camera) return vecBefore;
    const platform::Ray ray = camera->ScreenPointToRay(ui->PointerPosition(), ui->Screen());
    // Where the ray meets this object's plane (its local z 0), in its own space.
    platform::Affine toLocal;
    if (!platform::TransformWorldMatrix(*this).Inverse(toLocal)) return vecBefore;
    const platform::Ray local{toLocal.Apply(ray.origin), toLocal.ApplyVector(ray.direction)};
    platform::Vec2 hit;
    // A hit at (1.2, 0.3) is outside and keeps the old place; (0.5, -1) is on the edge and gives
    // (0.5, -1, -10).
    if (!platform::RayHitsPlaneZ0(local, hit) || std::abs(hit.x) > 1 || std::abs(hit.y) > 1) return vecBefore;
    vecBefore = {hit.x, hit.y, -10};
    return vecBefore;
}

}  // namespace morvane
