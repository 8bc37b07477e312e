/*
 * Cuts a small grid and checks cell positions, surplus names, failed lookups and replacement.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteAtlas.h"

namespace platform {
namespace {

TEST(SpriteAtlas, CutsAGridAndFindsSpritesByName) {
    auto texture = std::make_shared<Texture>("digits", 30, 20);
    SpriteAtlas atlas("digits");
    // 30 x 20 pixels give 3 columns by 2 rows, so the last two of the eight names have no cell.
    atlas.AddGrid(texture, 10, 10, {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "beyond"});
    EXPECT_EQ(atlas.SpriteCount(), 6u);
    auto d4 = atlas.GetSprite("d4");  // second row, middle column
    ASSERT_NE(d4, nullptr);
    EXPECT_EQ(d4->texture, texture);
    // Index 4 is column 1, row 1: x = 10, y = 20 - 2 * 10 = 0.
    EXPECT_EQ(std::vector<float>(d4->rect, d4->rect + 4), (std::vector<float>{10, 0, 10, 10}));
    EXPECT_EQ(atlas.GetSprite("d0")->rect[1], 10);
    EXPECT_EQ(atlas.GetSprite("beyond"), nullptr);
    EXPECT_EQ(atlas.GetSprite("missing"), nullptr);
    atlas.Add(Sprite::Whole(texture, "d4"));
    EXPECT_EQ(atlas.GetSprite("d4")->rect[2], 30);  // replaced
}

}  // namespace
}  // namespace platform
