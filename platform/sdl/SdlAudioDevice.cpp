/*
 * Open starts an SDL playback device whose callback has the mixer fill each buffer, and falls back
 * to NullAudioDevice when SDL has no audio to offer.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

namespace platform {

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    // Balances the SDL_InitSubSystem call in Open, also when Open drops a device that failed to
    // start.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int len) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // A stereo frame is two floats, 8 bytes, so 4096 bytes are 512 frames.
    const int frames = len / static_cast<int>(2 * sizeof(float));
    device->mixer_.Render(reinterpret_cast<float*>(stream), frames);
}

std::unique_ptr<AudioDevice> SdlAudioDevice::Open(int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<NullAudioDevice>(sampleRate);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(sampleRate));
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // The final 0 allows no format changes, so SDL converts and Callback can rely on stereo
    // floats.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device->device_) {
        device.reset();
        return std::make_unique<NullAudioDevice>(sampleRate);
    }
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

}  // namespace platform
