/*
 * Files shared sprites in a map under their own names. AddGrid passes its cells through Add, so
 * they replace earlier sprites of the same name too.
 */
#include "platform/render/SpriteAtlas.h"

namespace platform {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (sprite) sprites_[sprite->name] = std::move(sprite);
}

void SpriteAtlas::AddGrid(const std::shared_ptr<Texture>& texture, int cellWidth, int cellHeight,
                          const std::vector<std::string>& names) {
    if (!texture || cellWidth <= 0 || cellHeight <= 0) return;
    const int columns = texture->Width() / cellWidth, rows = texture->Height() / cellHeight;
    // With a cell larger than the texture, columns * rows is 0 and the loop never starts, so the
    // division by columns below cannot be by zero.
    for (size_t i = 0; i < names.size() && static_cast<int>(i) < columns * rows; ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = names[i];
        sprite->texture = texture;
        // Sprite rects have their origin at the bottom-left of the texture.
        sprite->rect[0] = static_cast<float>(col * cellWidth);
        // In a 20-pixel-high texture with 10-pixel cells, row 0 gets y = 10 and row 1 gets y = 0.
        sprite->rect[1] = static_cast<float>(texture->Height() - (row + 1) * cellHeight);
        sprite->rect[2] = static_cast<float>(cellWidth);
        sprite->rect[3] = static_cast<float>(cellHeight);
        Add(std::move(sprite));
    }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace platform
