#pragma once

#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/content/PackagedResources.h"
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
    platform::PackagedResources& resources;
    std::string launchLink;
};

// Hands the settings and the data folder to the system (server address, pass phrases, the cipher's
// initialisation vector) and connects the seats to the master tables.
void ConfigureSystem(AppContext& context);
// Registers every scene of the client with the runtime.
void RegisterScenes(AppContext& context);
// "splash" once it is registered; until then "shell", a still picture of the packaged placeholders.
std::string StartScene(platform::Runtime& runtime);

}  // namespace zep52
