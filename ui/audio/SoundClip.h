#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace morvane {

// A sound set directly on a scene object: a clip with its volume and loop flag, played through the
// effect pool of the sound service. Without a clip every operation does nothing.
struct SoundClip {
    std::shared_ptr<platform::AudioClip> clip;
    float volume = 1;
    bool loop = false;

    // At volume x volume: the volume is squared, so 0.5 plays at a quarter of the effect volume.
    void Play() const { Play(0.0f); }
    void Play(float delay) const { Play(delay, volume * volume); }
    // At the given volume (not squared).
    void Play(float delay, float playVolume) const;
    void Stop() const;
    bool IsPlaying() const;
};

}  // namespace morvane
