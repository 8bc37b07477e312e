#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// Sprites by name, cut from one or more textures (the tile faces, digit pictures, a bundle's icons).
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // A later sprite of the same name replaces the earlier one.
    void Add(std::shared_ptr<Sprite> sprite);
    // Cuts a texture into cells of cellWidth x cellHeight, left to right from the top row, one name per
    // cell; names beyond the cells are ignored.
    void AddGrid(const std::shared_ptr<Texture>& texture, int cellWidth, int cellHeight,
                 const std::vector<std::string>& names);
    // Null when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    size_t SpriteCount() const { return sprites_.size(); }

private:
    std::string name_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace platform
