#include "mahjong/match/views/TableLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/TilePictures.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

TEST(TableLayout, PondRowsHoldSixSixSixAndSeven) {
    int perRow[4] = {0, 0, 0, 0};
    for (int n = 0; n < 25; ++n) ++perRow[TableLayout::PondRow(n)];
    EXPECT_EQ(perRow[0], 6);
    EXPECT_EQ(perRow[1], 6);
    EXPECT_EQ(perRow[2], 6);
    EXPECT_EQ(perRow[3], 7);
    EXPECT_EQ(TableLayout::PondColumn(24), 6);
}

// Every seat's pond is the local one turned a quarter per seat: no two discards of the table overlap, and
// each seat's first discard lies on its own side of the centre.
TEST(TableLayout, PondsLieOnTheirSeatsSidesWithoutOverlap) {
    const platform::Vec2 first[4] = {TableLayout::PondTile(0, 0), TableLayout::PondTile(1, 0),
                                     TableLayout::PondTile(2, 0), TableLayout::PondTile(3, 0)};
    EXPECT_LT(first[0].y, -150);
    EXPECT_GT(first[1].x, 150);
    EXPECT_GT(first[2].y, 150);
    EXPECT_LT(first[3].x, -150);
    for (int a = 0; a < 100; ++a) {
        for (int b = a + 1; b < 100; ++b) {
            const platform::Vec2 p = TableLayout::PondTile(a / 25, a % 25),
                                 q = TableLayout::PondTile(b / 25, b % 25);
            // Every tile stands upright on the screen.
            const float wx = TableLayout::kPondTile.x, wy = TableLayout::kPondTile.y;
            EXPECT_TRUE(std::abs(p.x - q.x) >= wx - 0.5f || std::abs(p.y - q.y) >= wy - 0.5f)
                << a << " and " << b;
        }
    }
}

TEST(TableLayout, TheLocalHandFitsTheScreenWithTheDrawnTileApart) {
    const platform::Vec2 left = TableLayout::HandTile(0, 0), last = TableLayout::HandTile(0, 12),
                         drawn = TableLayout::HandTile(0, 13);
    EXPECT_GE(left.x - TableLayout::kHandTile.x / 2, -540);
    EXPECT_LE(drawn.x + TableLayout::kHandTile.x / 2, 540);
    EXPECT_FLOAT_EQ(drawn.x - last.x, TableLayout::kHandTile.x + TableLayout::kDrawnGap);
    EXPECT_FLOAT_EQ(left.y, drawn.y);
}

TEST(TilePictures, NamesByCodeWithRedFivesAndTheBackForAnythingElse) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {1, "tile_1"},
        {9, "tile_9"},
        {5 | MahjongConst::AKAHAI_BIT, "tile_5_red"},
        {21 | MahjongConst::AKAHAI_BIT, "tile_21_red"},
        {37 | MahjongConst::AKAHAI_BIT, "tile_37_red"},
        // Only fives are red.
        {6 | MahjongConst::AKAHAI_BIT, "tile_6"},
        {55, "tile_55"},
        {0, "tile_back"},
        {255, "tile_back"},
        {16, "tile_back"},
        {56, "tile_back"},
        {-3, "tile_back"},
    };
    for (const auto& c : cases) EXPECT_EQ(TilePictures::Name(c.code), c.name) << c.code;
}

TEST(CenterPlate, RoundTextNamesTheWindTheHandAndTheCounters) {
    EXPECT_EQ(CenterPlate::RoundText(0, 0, 0), "東1局");
    EXPECT_EQ(CenterPlate::RoundText(1, 3, 2), "南4局 2本場");
}

}  // namespace
}  // namespace morvane::mahjong
