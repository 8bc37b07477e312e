#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Mixes every source into interleaved stereo float output. The output device calls Render from its
// own thread; everything else is called from the main thread. The sample clock counts output frames
// rendered so far, so a start scheduled on it lands on an exact sample.
class Mixer {
public:
    // A source started playing its clip at this sample of the clock. Called from Render with the mixer
    // locked: it must not call back into the mixer.
    using StartListener = std::function<void(int source, const std::string& clip, int64_t sample)>;

    explicit Mixer(int sampleRate = 48000);

    int SampleRate() const { return sampleRate_; }
    int64_t SampleClock() const;
    double Time() const { return static_cast<double>(SampleClock()) / sampleRate_; }
    void SetStartListener(StartListener listener);

    int CreateSource();
    void DestroySource(int id);

    void SetClip(int id, std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> Clip(int id) const;
    void SetLoop(int id, bool loop);
    bool Loop(int id) const;
    void SetVolume(int id, float volume);
    float Volume(int id) const;
    void SetMute(int id, bool mute);
    bool Mute(int id) const;

    // Starts at the given sample of the clock (now or later; an earlier sample starts at once).
    void PlayAt(int id, int64_t sample);
    void Stop(int id);
    void Pause(int id);
    void Resume(int id);
    // Playing or scheduled to play, and not paused.
    bool IsPlaying(int id) const;
    float Position(int id) const;
    void SetPosition(int id, float seconds);

    void Render(float* stereo, int frames);

private:
    enum class State { Stopped, Scheduled, Playing, Paused };
    struct Source {
        bool used = false;
        std::shared_ptr<AudioClip> clip;
        AudioClip::Samples data;
        bool loop = false;
        float volume = 1;
        bool mute = false;
        State state = State::Stopped;
        int64_t startSample = 0;
        double position = 0;  // in clip frames
    };
    Source* Find(int id);
    const Source* Find(int id) const;
    void MixSource(int id, Source& s, float* stereo, int frames, int64_t blockStart);

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Source> sources_;
    int64_t clock_ = 0;
    StartListener listener_;
};

}  // namespace platform
