/*
 * Checks the pond geometry, the table's seat turns, the tile picture names and the round text
 * without building a scene. The pond tests call SutehaiView::Lay on made-up rows and compare
 * positions with hand-worked sums, or turn the resulting boxes through TableLayout::ToTable and
 * look for overlaps. A change to the tile size, row offsets or pond position therefore shows up
 * here as a failed expectation.
 */
#include "mahjong/match/views/TableLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/Pai3d.h"
#include "mahjong/match/views/SutehaiView.h"
#include "mahjong/match/views/TilePictures.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

// One pond to lay: how many discards it has and which index is the riichi tile, with -1 for none.
struct PondCase {
    const char* what;
    int count;
    int reach;
    // Discards that open a row, and the x of the last discard.
    std::vector<int> rowStarts;
    // Given without the sideways shift. With four discards and riichi at index 1, x runs 0.02,
    // 0.06, then a sideways step of 0.0517 to 0.1117, and the last tile lies at 0.1517.
    float lastX;
};

TEST(SutehaiView, PondRowsHoldSixSixSixAndTheRestWithTheRiichiTileSideways) {
    const float shift = (Pai3d::kLength - Pai3d::kWidth) / 2;
    const PondCase cases[] = {
        {"one discard", 1, -1, {0}, 0.02f},
        {"six fill a row", 7, -1, {0, 6}, 0.02f},
        {"25 discards: the fourth row keeps seven", 25, -1, {0, 6, 12, 18}, 0.02f + 6 * 0.04f},
        {"riichi opening a row", 8, 6, {0, 6}, 0.02f + 0.0517f},
        {"riichi in the middle of a row", 4, 1, {0}, 0.02f + 0.04f + 0.0517f + 0.04f},
    };
    for (const PondCase& c : cases) {
        std::array<int, SutehaiView::kCount> row{};
        // The codes cycle through 1 to 9 and so are never 0, which would end the row early.
        for (int i = 0; i < c.count; ++i) row[i] = 1 + i % 9;
        const auto lay = SutehaiView::Lay(row, c.reach);
        // A sideways tile sits 0.00585 off its row's line, so that its edges meet the upright ones'.
        auto rowY = [&](int i) { return lay[i].position.y - (lay[i].sideways ? shift : 0); };
        std::vector<int> starts;
        for (int i = 0; i < SutehaiView::kCount; ++i) {
            EXPECT_EQ(lay[i].shown, i < c.count) << c.what << " " << i;
            if (!lay[i].shown) continue;
            EXPECT_EQ(lay[i].sideways, i == c.reach) << c.what;
            // A tile opens a row when its line differs from the previous tile's; the riichi shift
            // is taken out first, or a sideways tile would count as a new row.
            const bool first = i == 0 || std::abs(rowY(i) - rowY(i - 1)) > 1e-5f;
            if (first) starts.push_back(i);
        }
        EXPECT_EQ(starts, c.rowStarts) << c.what;
        // Each case has at least one discard, so this index is valid.
        const SutehaiView::Place& last = lay[c.count - 1];
        EXPECT_NEAR(last.position.x - (last.sideways ? shift : 0), c.lastX, 1e-5) << c.what;
        // Rows step one tile's length towards the owner.
        EXPECT_NEAR(last.position.y - (last.sideways ? shift : 0),
                    -(static_cast<float>(c.rowStarts.size()) - 0.5f) * 0.0517f, 1e-5)
            << c.what;
    }
    // Nothing after the first empty entry is shown.
    std::array<int, SutehaiView::kCount> gap{};
    // Index 1 stays 0, so the code at index 2 comes after the end of the pond.
    gap[0] = 3;
    gap[2] = 4;
    EXPECT_FALSE(SutehaiView::Lay(gap, -1)[2].shown);
}

// The four ponds around the centre, turned a quarter per seat, never touch one another or the centre
// plate's square, however full they are and wherever the riichi tiles lie.
TEST(TableLayout, FullPondsOfTheFourSeatsKeepApart) {
    struct Box {
        float x0, y0, x1, y1;
    };
    // Each box is kept with its seat, since tiles of the same pond are not compared with one
    // another.
    std::vector<std::pair<int, Box>> boxes;
    std::array<int, SutehaiView::kCount> row{};
    row.fill(1);
    for (int seat = 0; seat < 4; ++seat) {
        // The riichi index is seven times the seat: 0, 7, 14 and 21. Each pond thus has its wide
        // tile in a different row and a different column.
        const auto lay = SutehaiView::Lay(row, seat * 6 + seat);
        for (const SutehaiView::Place& p : lay) {
            // Half the extents along x and y; a sideways tile swaps its length and width.
            const float hw = (p.sideways ? Pai3d::kLength : Pai3d::kWidth) / 2;
            const float hl = (p.sideways ? Pai3d::kWidth : Pai3d::kLength) / 2;
            const platform::Vec2 a = TableLayout::ToTable(
                seat,
                {TableLayout::kPondLeft + p.position.x - hw, -TableLayout::kPondNear + p.position.y - hl});
            const platform::Vec2 b = TableLayout::ToTable(
                seat,
                {TableLayout::kPondLeft + p.position.x + hw, -TableLayout::kPondNear + p.position.y + hl});
            // A quarter turn can swap which corner is the lower one on either axis, so the box is
            // rebuilt from the smaller and larger coordinates.
            boxes.push_back(
                {seat, {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}});
        }
    }
    // Half the side of the square kept free round the centre: 0.2 - 0.005 = 0.195.
    const float plate = TableLayout::kPondNear - 0.005f;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& p = boxes[i].second;
        EXPECT_FALSE(p.x1 > -plate && p.x0 < plate && p.y1 > -plate && p.y0 < plate) << i;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].first == boxes[j].first) continue;
            const Box& q = boxes[j].second;
            // Boxes overlap when they cross on both axes. The 1e-5 margin lets edges that just
            // meet pass despite rounding.
            EXPECT_FALSE(p.x0 < q.x1 - 1e-5 && q.x0 < p.x1 - 1e-5 && p.y0 < q.y1 - 1e-5 && q.y0 < p.y1 - 1e-5)
                << "seats " << boxes[i].first << " and " << boxes[j].first;
        }
    }
}

// The cases cover plain codes, the red flag on fives and on another tile, and codes outside the
// tile set: zero, negative, too large, and 16, which falls between two valid ranges.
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

// The hand number goes in counted from zero, so 3 reads as 4, and a counter of 0 leaves its part
// of the text out.
TEST(CenterPlate, RoundTextNamesTheWindTheHandAndTheCounters) {
    EXPECT_EQ(CenterPlate::RoundText(0, 0, 0), "東1局");
    EXPECT_EQ(CenterPlate::RoundText(1, 3, 2), "南4局 2本場");
}

}  // namespace
}  // namespace morvane::mahjong
