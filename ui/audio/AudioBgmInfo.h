#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace morvane {

// One music entry of the sound service's scene data: a loop with an optional intro played before it.
struct AudioBgmInfo {
    std::string bgmName;
    std::string loopClipName;
    std::shared_ptr<platform::AudioClip> loopClip;
    std::string introClipName;
    std::shared_ptr<platform::AudioClip> introClip;
    float volume = 1;
};

}  // namespace morvane
