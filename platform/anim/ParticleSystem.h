#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

// A simple emitter: particles leave its position in random directions at a rate per second and live
// for a fixed time, all on the frame clock. Positions are in the emitter's own space.
class ParticleSystem : public SceneObject, public LayoutIgnored {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    using SceneObject::SceneObject;

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float emissionRate = 10;
    int maxParticles = 100;
    Vec3 gravity;

    void Play();
    // Stops emitting; the particles alive live out their time unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Simulate(float deltaTime);

protected:
    void OnFirstFrame() override {
        if (playOnAwake && !playing_ && !stoppedByCode_) Play();
    }
    void OnFrame() override;

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool stoppedByCode_ = false;
    double time_ = 0;
    double emitDebt_ = 0;
};

}  // namespace platform
