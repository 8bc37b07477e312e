#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace morvane::mahjong {

// The face pictures of the table's tiles, by tile code, and the back.
struct TilePictures {
    // The packaged picture name of a tile code: "tile_<kind>", "tile_<kind>_red" for a red five, and
    // "tile_back" for a hidden code (0, 255) or any code that is no tile.
    static std::string Name(int code);

    // Loads a picture by name; null when it is missing.
    std::function<std::shared_ptr<platform::Sprite>(const std::string& name)> load;

    std::shared_ptr<platform::Sprite> Face(int code) const { return load ? load(Name(code)) : nullptr; }
    std::shared_ptr<platform::Sprite> Back() const { return load ? load("tile_back") : nullptr; }
};

}  // namespace morvane::mahjong
