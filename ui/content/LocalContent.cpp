/*
 * Makes sprites and audio clips out of packaged files and bundle assets. Install keeps one
 * resources pointer and one picture decoder for the whole process, and the loaders read that pair
 * afresh on each call, so a later Install changes what they use. A picture goes from bytes through
 * the decoder to a texture and then to a sprite, and a step that yields nothing makes the loader
 * return null.
 */
#include "ui/content/LocalContent.h"

#include "platform/content/PackagedResources.h"

namespace morvane {
namespace {

struct Installed {
    const platform::PackagedResources* resources = nullptr;
    LocalContent::PictureDecoder decoder;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void LocalContent::Install(const platform::PackagedResources* resources, PictureDecoder decoder) {
    Current() = {resources, std::move(decoder)};
}

std::shared_ptr<platform::Sprite> LocalContent::LoadSprite(const std::string& path) {
    const Installed& installed = Current();
    if (!installed.resources || !installed.decoder) return nullptr;
    // The decoder gets the name with its extension, while the sprite keeps the path as the caller
    // wrote it.
    const std::string file = EndsWith(path, ".png") ? path : path + ".png";
    auto bytes = installed.resources->Load(file);
    if (!bytes) return nullptr;
    auto texture = installed.decoder(*bytes, file);
    return texture ? platform::Sprite::Whole(std::move(texture), path) : nullptr;
}

std::shared_ptr<platform::AudioClip> LocalContent::LoadClip(const std::string& path) {
    const Installed& installed = Current();
    if (!installed.resources) return nullptr;
    // "a/b" is tried as "a/b.ogg", then "a/b.wav"; "a/b.wav" is first tried as it stands.
    for (const char* extension : {"", ".ogg", ".wav"}) {
        if (*extension == 0 && !EndsWith(path, ".ogg") && !EndsWith(path, ".wav")) continue;
        if (auto bytes = installed.resources->Load(path + extension))
            return platform::AudioClip::FromBytes(path, *bytes);
    }
    return nullptr;
}

std::shared_ptr<platform::Sprite> LocalContent::SpriteFromAsset(const platform::ContentAsset& asset) {
    const Installed& installed = Current();
    if (asset.type != platform::AssetType::Sprite || !installed.decoder) return nullptr;
    auto texture = installed.decoder(asset.bytes, asset.name);
    if (!texture) return nullptr;
    auto sprite = platform::Sprite::Whole(std::move(texture), asset.name);
    // A third value of zero or less means no rect of its own, so the sprite keeps the whole
    // picture.
    if (asset.rect[2] > 0) {
        for (int i = 0; i < 4; ++i) sprite->rect[i] = asset.rect[i];
    }
    sprite->pivot = asset.pivot;
    sprite->pixelsPerUnit = asset.pixelsPerUnit;
    return sprite;
}

}  // namespace morvane
