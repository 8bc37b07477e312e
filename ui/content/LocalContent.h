#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentAsset.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {
class PackagedResources;
}

namespace morvane {

// What the content services need of the program: the packaged resources and the picture decoder
// (the desktop's lives in the SDL backend, which the system library does not link). The program
// installs both at start; without them packaged content and pictures answer null.
class LocalContent {
public:
    using PictureDecoder = std::function<std::shared_ptr<platform::Texture>(const std::vector<uint8_t>& bytes,
                                                                            std::string name)>;

    // The resources must outlive their installation; null uninstalls.
    static void Install(const platform::PackagedResources* resources, PictureDecoder decoder);

    // A packaged picture as a sprite of the whole picture ("defalut/card_back" or with ".png").
    static std::shared_ptr<platform::Sprite> LoadSprite(const std::string& path);
    // A packaged sound ("Voice/voice_zep_007/zep_007_10001", ".ogg" or ".wav" added when missing).
    static std::shared_ptr<platform::AudioClip> LoadClip(const std::string& path);
    // The sprite of a bundle's picture asset, with its rect and pivot; null when it does not decode.
    static std::shared_ptr<platform::Sprite> SpriteFromAsset(const platform::ContentAsset& asset);
};

// The typed view of a loaded asset: the asset type to ask a bundle for, and the object it gives.
template <class T>
struct AssetTraits;

template <>
struct AssetTraits<platform::ContentAsset> {
    static constexpr platform::AssetType type = platform::AssetType::Data;
    static std::shared_ptr<platform::ContentAsset> From(
        const std::shared_ptr<platform::ContentAsset>& asset) {
        return asset;
    }
};

template <>
struct AssetTraits<platform::AudioClip> {
    static constexpr platform::AssetType type = platform::AssetType::AudioClip;
    static std::shared_ptr<platform::AudioClip> From(const std::shared_ptr<platform::ContentAsset>& asset) {
        return asset ? asset->clip : nullptr;
    }
};

template <>
struct AssetTraits<platform::Sprite> {
    static constexpr platform::AssetType type = platform::AssetType::Sprite;
    static std::shared_ptr<platform::Sprite> From(const std::shared_ptr<platform::ContentAsset>& asset) {
        return asset ? LocalContent::SpriteFromAsset(*asset) : nullptr;
    }
};

}  // namespace morvane
