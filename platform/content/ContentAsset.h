#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Math.h"

namespace platform {

enum class AssetType { Sprite, AudioClip, Data };

// One asset of a bundle. A sprite keeps its encoded picture (decoded by the renderer) with its rect in
// pixels and pivot; an audio clip is decoded; data is the raw bytes.
struct ContentAsset {
    std::string name;
    AssetType type = AssetType::Data;
    std::vector<uint8_t> bytes;
    float rect[4] = {0, 0, 0, 0};  // x, y, width, height; width 0 = the whole picture
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::shared_ptr<AudioClip> clip;
    bool unloaded = false;
};

// The result of an asynchronous load: done once the main thread has received it; the result stays
// null when the load failed.
template <class T>
struct LoadRequest {
    bool isDone = false;
    std::shared_ptr<T> result;
};

}  // namespace platform
