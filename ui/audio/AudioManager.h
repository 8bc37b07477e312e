#pragma once
// Partial: only the standard button, cancel and error sounds and the effect pool they play through;
// music, jingles, named effects, voices and the stored options come with the audio service.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/SingleInstance.h"

namespace platform {
class AudioDevice;
}

namespace morvane {

// A sound set directly on a scene object: a clip with its volume and loop flag.
struct SoundClip {
    std::shared_ptr<platform::AudioClip> clip;
    float volume = 1;
    bool loop = false;
};

// The single sound service of the process. Effects play through one pool of at most MaxSEChannel
// sources; a clip never plays twice at once, and a sound beyond a full pool is dropped.
class AudioManager : public platform::SingleInstance<AudioManager> {
public:
    // Without a device nothing is heard and nothing fails.
    explicit AudioManager(platform::AudioDevice* device = nullptr);
    ~AudioManager() override;

    float BGMVolume = 0.8f;
    float SEVolume = 0.8f;
    float VoiceVolume = 0.8f;
    int MaxSEChannel = 10;
    SoundClip seButton;
    SoundClip seCancel;
    SoundClip seError;

    // The standard sounds at once, with their own loop flag and volume; nothing when not set.
    static void PlayButtonSE();
    static void PlayCancelSE();
    static void PlayErrorSE();

    // Plays the clip through the pool at SEVolume x volume, after delay seconds when delay > 0.
    void PlaySE(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume, float delay);
    // Stops every pool source holding the clip and clears its clip.
    void StopSE(const std::shared_ptr<platform::AudioClip>& clip);

protected:
    void OnCreate() override;

private:
    void PlayStandard(const SoundClip& sound);
    platform::AudioSource* ChooseSource();

    platform::AudioDevice* device_;
    std::vector<std::unique_ptr<platform::AudioSource>> seSources_;
};

}  // namespace morvane
