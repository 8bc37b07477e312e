#pragma once

#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "platform/storage/DataFolder.h"

namespace zep52 {

// What the program hands the scenes of the system.
struct AppContext {
    platform::Runtime& runtime;
    platform::Settings& settings;
    platform::DataFolder& dataFolder;
    platform::AudioDevice& audio;
    std::string launchLink;
};

// Registers every scene of the client with the runtime.
void RegisterScenes(AppContext& context);
// "splash" once it is registered; empty while the client has no scene.
std::string StartScene(platform::Runtime& runtime);

}  // namespace zep52
