/*
 * Runs the mixer from the frame clock: FrameStep renders whatever lies between the sample clock
 * and the frame time, and a listener set in the constructor records each start that Render meets.
 */
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace platform {

NullAudioDevice::NullAudioDevice(int sampleRate) : AudioDevice(sampleRate) {
    mixer_.SetStartListener([this](int source, const std::string& clip, int64_t sample) {
        // Runs inside Render with the mixer locked, so it may call SampleRate, which takes no
        // lock, but not Time or SampleClock.
        std::lock_guard lock(startsMutex_);
        starts_.push_back({clip, static_cast<double>(sample) / mixer_.SampleRate(), source});
    });
}

void NullAudioDevice::FrameStep(double frameTime) {
    const int64_t target = static_cast<int64_t>(std::llround(frameTime * mixer_.SampleRate()));
    const int64_t frames = target - mixer_.SampleClock();
    // A repeated or earlier time renders nothing, so the clock never runs back.
    if (frames <= 0) return;
    block_.resize(static_cast<size_t>(frames) * 2);
    mixer_.Render(block_.data(), static_cast<int>(frames));
}

std::vector<NullAudioDevice::Start> NullAudioDevice::Starts() const {
    std::lock_guard lock(startsMutex_);
    return starts_;
}

void NullAudioDevice::ClearStarts() {
    std::lock_guard lock(startsMutex_);
    starts_.clear();
}

}  // namespace platform
