#pragma once
// The packaged placeholder pictures ("defalut/<name>.png" in a resources folder) for tests and
// benchmarks that build the scenes the program builds from the same pictures; each is decoded once per
// program.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/content/PackagedResources.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlPictures.h"

namespace platform::testing {

// The picture of that name in the resources folder, or null when it is missing or unreadable.
inline std::shared_ptr<Sprite> PackagedPicture(const std::filesystem::path& root, const std::string& name) {
    static std::map<std::filesystem::path, std::shared_ptr<Sprite>> cache;
    auto [it, added] = cache.try_emplace(root / name);
    if (added) {
        const auto bytes = PackagedResources(root).Load("defalut/" + name + ".png");
        if (auto texture = bytes ? DecodePicture(*bytes, name) : nullptr)
            it->second = Sprite::Whole(texture, name);
    }
    return it->second;
}

}  // namespace platform::testing
