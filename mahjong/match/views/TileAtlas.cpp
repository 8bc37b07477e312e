/*
 * Paints one texture of equal cells for the 3D tiles, texel by texel. Build first draws the faces
 * and notes which cells they took, then puts the back picture on the cells left over, then paints
 * the side cell and at last the dark frames. The order matters, as later passes rely on the noted
 * cells or paint over earlier ones. The pictures are only read during the build, so the atlas does
 * not need them afterwards.
 */
#include "mahjong/match/views/TileAtlas.h"

#include <algorithm>
#include <vector>

#include "mahjong/match/views/Pai3d.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

// The grid is square, so the column count also gives the rows.
constexpr int kCells = Pai3d::kAtlasColumns * Pai3d::kAtlasColumns;

// Copies a sprite's picture into a cell, scaled to fill it (nearest texel); a plain colour without one.
void FillCell(platform::Texture& atlas, int cell, const platform::Sprite* sprite, platform::Color plain) {
    const int x0 = (cell % Pai3d::kAtlasColumns) * TileAtlas::kCellWidth;
    const int y0 = (cell / Pai3d::kAtlasColumns) * TileAtlas::kCellHeight;
    const platform::Texture* source = sprite ? sprite->texture.get() : nullptr;
    const uint32_t fill = platform::Texture::Pack(plain);
    for (int y = 0; y < TileAtlas::kCellHeight; ++y) {
        for (int x = 0; x < TileAtlas::kCellWidth; ++x) {
            uint32_t texel = fill;
            if (source) {
                // Sprite rects count rows from the texture's bottom.
                const float sx = sprite->rect[0] +
                                 (static_cast<float>(x) + 0.5f) * sprite->rect[2] / TileAtlas::kCellWidth;
                // The half steps sample at texel centres. For a 128-high picture filling its
                // texture, row 0 gives sy = 127.5 and so ty = 0, the top row.
                const float sy = sprite->rect[1] + (static_cast<float>(TileAtlas::kCellHeight - y) - 0.5f) *
                                                       sprite->rect[3] / TileAtlas::kCellHeight;
                // A rect that reaches past the texture repeats the border texels instead of
                // reading outside it.
                const int tx = std::clamp(static_cast<int>(sx), 0, source->Width() - 1);
                const int ty =
                    std::clamp(source->Height() - 1 - static_cast<int>(sy), 0, source->Height() - 1);
                texel = source->At(tx, ty);
            }
            atlas.Set(x0 + x, y0 + y, texel);
        }
    }
}

}  // namespace

std::shared_ptr<platform::Texture> TileAtlas::Build(const TilePictures& pictures) {
    auto atlas = std::make_shared<platform::Texture>("tile_atlas", kCellWidth * Pai3d::kAtlasColumns,
                                                     kCellHeight * Pai3d::kAtlasColumns);
    const platform::Color ivory{0.97f, 0.95f, 0.88f, 1}, orange{0.95f, 0.6f, 0.15f, 1};
    const std::shared_ptr<platform::Sprite> back = pictures.Back();
    std::vector<bool> face(kCells, false);
    // Every tile code: the suits with their red fives, then the honours.
    for (int suit = 0; suit < 4; ++suit) {
        // 27 numbered tiles, 7 honours and 3 red fives make 37 codes.
        for (int n = 1; n <= (suit < 3 ? 9 : 7); ++n) {
            for (bool red : {false, true}) {
                if (red && (suit == 3 || n != 5)) continue;
                const int code = suit * 16 + n + (red ? MahjongConst::AKAHAI_BIT : 0);
                const int cell = Pai3d::AtlasCell(code);
                // The temporary shared_ptr from Face lives until the call returns, so the raw
                // pointer stays valid inside FillCell.
                FillCell(*atlas, cell, pictures.Face(code).get(), ivory);
                face[cell] = true;
            }
        }
    }
    for (int cell = 0; cell < kCells; ++cell) {
        // The side cell is left out because it is painted whole below.
        if (!face[cell] && cell != Pai3d::kSideCell) FillCell(*atlas, cell, back.get(), orange);
    }
    // The side cell: the upper 55 % (the face's half of the body) ivory, the rest the back's colour.
    const int x0 = (Pai3d::kSideCell % Pai3d::kAtlasColumns) * kCellWidth;
    const int y0 = (Pai3d::kSideCell / Pai3d::kAtlasColumns) * kCellHeight;
    const platform::Color edge{0.85f, 0.82f, 0.74f, 1}, backSide{0.88f, 0.52f, 0.12f, 1};
    for (int y = 0; y < kCellHeight; ++y) {
        // In whole numbers 128 * 55 / 100 is 70, so rows 0-69 take the edge colour and rows 70-127
        // the back's.
        const uint32_t c = platform::Texture::Pack(y < kCellHeight * 55 / 100 ? edge : backSide);
        for (int x = 0; x < kCellWidth; ++x) atlas->Set(x0 + x, y0 + y, c);
    }
    // The back and the sides are framed darker, so a row of tiles shows where one ends.
    const uint32_t line = platform::Texture::Pack({0.45f, 0.28f, 0.08f, 1});
    for (int cell : {Pai3d::kBackCell, Pai3d::kSideCell}) {
        const int cx = (cell % Pai3d::kAtlasColumns) * kCellWidth,
                  cy = (cell / Pai3d::kAtlasColumns) * kCellHeight;
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                // The side cell gets bands of 6 texels at left and right only, the back cell 4
                // texels all round. Other cells that show the back picture get no frame.
                const bool frame = cell == Pai3d::kSideCell
                                       ? x < 6 || x >= kCellWidth - 6
                                       : x < 4 || x >= kCellWidth - 4 || y < 4 || y >= kCellHeight - 4;
                if (frame) atlas->Set(cx + x, cy + y, line);
            }
        }
    }
    return atlas;
}

}  // namespace morvane::mahjong
