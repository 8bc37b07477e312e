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
// Registers every scene of the client with the runtime. The context must outlive the runtime's scene
// loads: the start scene makes the process-wide services with its sound device.
void RegisterScenes(AppContext& context);
// The scene the program starts with: "splash".
std::string StartScene();

}  // namespace zep52
