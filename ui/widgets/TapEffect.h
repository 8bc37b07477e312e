#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Camera.h"

namespace morvane {

class DragEffect;

// A tap ring that jumps to every press and a particle trail that follows the pointer while it is
// held. Effect positions are the pointer seen through targetCamera, in this object's local space,
// kept inside its unit square (a press outside shows at the last valid place).
class TapEffect : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Ref<platform::Camera> targetCamera;
    platform::Template tapEffect;
    platform::Template dragEffect;
    platform::SceneObject* tapInstance = nullptr;
    DragEffect* dragInstance = nullptr;
    platform::Vec3 vecBefore;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

private:
    platform::Vec3 EffectPosition();
};

}  // namespace morvane
