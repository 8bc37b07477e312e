#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"

namespace platform {

// The sound output: it owns the mixer, whose sample clock is the audio clock of the system.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    Mixer& GetMixer() { return mixer_; }
    std::unique_ptr<AudioSource> CreateSource() { return std::make_unique<AudioSource>(*this); }
    // The sample clock in seconds.
    double Time() const { return mixer_.Time(); }
    // Called once per frame with the frame time; a device that mixes on its own thread ignores it.
    virtual void FrameStep(double /*frameTime*/) {}
    virtual bool IsNull() const = 0;

protected:
    explicit AudioDevice(int sampleRate) : mixer_(sampleRate) {}
    Mixer mixer_;
};

// No output: each frame mixes up to the frame time into a scratch buffer, so the sample clock follows
// the frame clock, sources end on time, and every start is recorded for tests.
class NullAudioDevice : public AudioDevice {
public:
    struct Start {
        std::string clip;
        double time;  // seconds of the sample clock
        int source;
    };

    explicit NullAudioDevice(int sampleRate = 48000);
    void FrameStep(double frameTime) override;
    bool IsNull() const override { return true; }
    std::vector<Start> Starts() const;
    void ClearStarts();
    // The last mixed block, interleaved stereo (for tests of the mix itself).
    const std::vector<float>& LastBlock() const { return block_; }

private:
    mutable std::mutex startsMutex_;
    std::vector<Start> starts_;
    std::vector<float> block_;
};

}  // namespace platform
