#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioDevice;
class Mixer;

// One playing voice of the device: a clip, its loop flag, volume and mute, and play, delayed play and
// play at a time of the sample clock. Main thread only.
class AudioSource {
public:
    AudioSource(AudioDevice& device);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> Clip() const;
    void SetLoop(bool loop);
    bool Loop() const;
    void SetVolume(float volume);
    float Volume() const;
    void SetMute(bool mute);
    bool Mute() const;

    void Play();
    void PlayDelayed(float seconds);
    // Starts at this time of the device's sample clock (seconds).
    void PlayScheduled(double time);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    float Time() const;
    void SetTime(float seconds);

private:
    Mixer& mixer_;
    int id_;
};

}  // namespace platform
