/*
 * Ages, moves and spawns particles in one step per frame. The existing particles are handled
 * before emission, so a new one keeps age 0 until the next step. When not playing, only the
 * emission is skipped, which lets the live particles run out.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"

namespace platform {

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    stoppedByCode_ = true;
    if (clear) particles_.clear();
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = {p.velocity.x + gravity.x * dt, p.velocity.y + gravity.y * dt,
                      p.velocity.z + gravity.z * dt};
        p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt,
                      p.position.z + p.velocity.z * dt};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    // Fractions carry over between steps: at rate 10 and 60 frames a second each step adds 1/6, so
    // a particle comes out about every sixth frame.
    emitDebt_ += emissionRate * dt;
    Random& random = GetRuntime()->GetRandom();
    while (emitDebt_ >= 1) {
        emitDebt_ -= 1;
        // The debt is paid even when the system is full, so no burst follows once room appears.
        if (static_cast<int>(particles_.size()) >= maxParticles) continue;
        const float angle = random.Range(0.0f, 6.2831853f);
        Particle p;
        p.velocity = {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed, 0};
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
    if (!loop && time_ >= duration) playing_ = false;
}

void ParticleSystem::OnFrame() {
    Simulate(GetRuntime()->DeltaTime());
}

}  // namespace platform
