#pragma once

#include <memory>

#include "mahjong/match/views/TilePictures.h"
#include "platform/render/Texture.h"

namespace morvane::mahjong {

// The texture of the 3D tiles: 8 x 8 cells, each tile face at its Pai3d::AtlasCell, the back at the back
// cell and also on every cell that is no tile face (the hidden tile's among them), and the body's sides,
// ivory on the face's half and the back's colour on the other.
struct TileAtlas {
    static constexpr int kCellWidth = 96, kCellHeight = 128;

    // Missing pictures leave their cells plain ivory (faces) or orange (the back).
    static std::shared_ptr<platform::Texture> Build(const TilePictures& pictures);
};

}  // namespace morvane::mahjong
