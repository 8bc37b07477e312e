#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// The particle trail that follows the pointer while it is held.
class DragEffect : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::ParticleSystem* particle = nullptr;

    void PlayParticle() {
        if (particle) particle->Play();
    }
    void StopParticle() {
        if (particle) particle->Stop();
    }

protected:
    void OnCreate() override {
        if (!particle) particle = FindInChildren<platform::ParticleSystem>();
    }
};

}  // namespace morvane
