#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace morvane {

// One effect or jingle entry of the sound service's scene data. An entry without a clip names another
// effect entry by its audioClipName.
struct AudioClipInfo {
    std::string audioClipName;
    std::shared_ptr<platform::AudioClip> audioClip;
    bool loop = false;
    float volume = 1;
    std::string assetPath;
};

struct AudioClipInfoList {
    std::vector<std::shared_ptr<AudioClipInfo>> audioClipInfoList;
};

}  // namespace morvane
