#pragma once
// For tests: the sound service over a null device whose sample clock follows the harness's frames.
//
//   AudioTestWorld world([](AudioManager& audio) { audio.clipsSE = {...}; });  // scene data, then OnCreate
//   world.audio->PlaySE("se_button");
//   world.Step();
//   EXPECT_EQ(world.StartedClips(), std::vector<std::string>{"se_button"});

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TestSettings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/testing/Harness.h"
#include "ui/audio/AudioManager.h"

namespace morvane::testing {

// The options read the data folder they first see, so a test program shares one.
inline const ScratchDataFolder& AudioDataFolder() {
    static ScratchDataFolder folder;
    return folder;
}

// A clip of `seconds` of a constant level at 48 kHz, mono.
inline std::shared_ptr<platform::AudioClip> ToneClip(const std::string& name, double seconds = 0.1) {
    return std::make_shared<platform::AudioClip>(
        name, 1, 48000, std::vector<float>(static_cast<size_t>(seconds * 48000), 0.1f));
}

class AudioTestWorld {
public:
    explicit AudioTestWorld(const std::function<void(AudioManager&)>& sceneData = {}) {
        AudioDataFolder();
        platform::Runtime& runtime = harness.GetRuntime();
        runtime.GetClock().SetAudioSource([this] { return device.Time(); });
        runtime.AddStageHook(platform::Runtime::Stage::Events,
                             [this] { device.FrameStep(harness.GetRuntime().TimeD()); });
        platform::Runtime::BuildScope scope(runtime);
        audio = harness.Scene().AddChild<AudioManager>(&device);
        if (sceneData) sceneData(*audio);
    }

    void Step(int frames = 1) { harness.Step(frames); }

    // The clips started on the device since the last call, in order.
    std::vector<std::string> StartedClips() {
        std::vector<std::string> names;
        for (const auto& start : device.Starts()) names.push_back(start.clip);
        device.ClearStarts();
        return names;
    }

    platform::NullAudioDevice device;  // outlives the harness
    platform::testing::Harness harness;
    AudioManager* audio = nullptr;
};

}  // namespace morvane::testing
