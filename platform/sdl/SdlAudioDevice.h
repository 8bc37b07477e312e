#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform {

// The desktop sound output: the mixer runs in SDL's audio callback, so starts scheduled on the sample
// clock are exact to the sample.
class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override;
    bool IsNull() const override { return false; }

    // The SDL device, or the null device when there is no audio output (a machine without sound,
    // CI): a missing device is not an error.
    static std::unique_ptr<AudioDevice> Open(int sampleRate = 48000);

private:
    explicit SdlAudioDevice(int sampleRate) : AudioDevice(sampleRate) {}
    static void Callback(void* self, unsigned char* stream, int len);
    unsigned device_ = 0;
};

}  // namespace platform
