/*
 * Checks the generated triangles by what they cover rather than by their exact list, using total
 * area and sample points. Area and Covers do the measuring, and MakeSprite supplies sprites that
 * show a whole texture. The sliced and tiled tests also look at single vertices, so they depend on
 * the order in which pieces and their corners are added.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SpriteGeometry.h"

namespace platform {
namespace {

using SpriteGeometry::FillMethod;

float Area(const std::vector<FlatVertex>& t) {
    float area = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // Half the absolute cross product, so winding doesn't matter. Overlapping triangles count
        // twice, which makes a fill that covers a part twice show up as too much area.
        area += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                          (t[i + 1].y - t[i].y) * (t[i + 2].x - t[i].x)) /
                2;
    }
    return area;
}

// Whether some triangle covers the point.
bool Covers(const std::vector<FlatVertex>& t, float x, float y) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        auto edge = [&](const FlatVertex& a, const FlatVertex& b) {
            return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        };
        const float e0 = edge(t[i], t[i + 1]), e1 = edge(t[i + 1], t[i + 2]), e2 = edge(t[i + 2], t[i]);
        // Inside means on the same side of all three edges. Either sign is accepted, as clockwise
        // and counter-clockwise fans wind differently; a point on an edge counts as covered.
        if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) return true;
    }
    return false;
}

std::shared_ptr<Sprite> MakeSprite(int w, int h, float border = 0) {
    auto sprite = Sprite::Whole(std::make_shared<Texture>("t", w, h));
    for (float& b : sprite->border) b = border;
    return sprite;
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;            // of the 100 x 100 rect
    Vec2 inside, outside;  // a point the fill covers and one it leaves out
};

TEST(SpriteGeometry, FillsShowTheRightPart) {
    const auto sprite = MakeSprite(10, 10);
    const Rect2 rect{0, 0, 100, 100};
    // Each outside point lies where a wrong origin or direction would put the fill. The clockwise
    // quarter from the bottom runs from -90 to -180 degrees and so fills the bottom-left;
    // reversed, it would cover (80, 20) instead. For the full fill the outside point is beyond the
    // rect itself.
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, 2500, {10, 50}, {40, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, 2500, {90, 50}, {60, 50}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 5000, {50, 90}, {50, 10}},
        {"radial 360 from the bottom, clockwise, a quarter",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         2500,
         {20, 20},
         {80, 20}},
        {"radial 360 from the top, counter-clockwise, a half",
         FillMethod::Radial360,
         2,
         false,
         0.5f,
         5000,
         {20, 50},
         {80, 50}},
        {"radial 360 full", FillMethod::Radial360, 0, true, 1, 10000, {99, 99}, {101, 50}},
        {"radial 180 from the bottom, clockwise, a half",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         5000,
         {20, 50},
         {80, 50}},
        {"radial 90 from the bottom-left, clockwise, a half",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         5000,
         {20, 80},
         {80, 20}},
        {"radial 90 from the top-right, counter-clockwise, a half",
         FillMethod::Radial90,
         2,
         false,
         0.5f,
         5000,
         {20, 80},
         {80, 20}},
        {"nothing", FillMethod::Radial360, 0, true, 0, 0, {-1, -1}, {50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FlatVertex> out;
        SpriteGeometry::Filled(sprite.get(), rect, c.method, c.origin, c.clockwise, c.amount, out);
        EXPECT_NEAR(Area(out), c.area, 1);
        // The empty fill has no inside point to test.
        if (c.area > 0) {
            EXPECT_TRUE(Covers(out, c.inside.x, c.inside.y));
        }
        EXPECT_FALSE(Covers(out, c.outside.x, c.outside.y));
        // Texture coordinates follow the position over the whole picture.
        for (const FlatVertex& v : out) {
            // The sprite is the whole texture over a 100 x 100 rect, so u is simply x / 100,
            // whatever part is filled.
            EXPECT_NEAR(v.u, v.x / 100, 1e-4);
            EXPECT_NEAR(v.v, v.y / 100, 1e-4);
        }
    }
}

TEST(SpriteGeometry, SlicedKeepsBordersAndShrinksThemInSmallRects) {
    // A 30 x 30 sprite with 10-pixel borders over a 200 x 100 rect at one unit per pixel.
    const auto sprite = MakeSprite(30, 30, 10);
    std::vector<FlatVertex> out;
    SpriteGeometry::Sliced(sprite.get(), {0, 0, 200, 100}, 1, out);
    // Nine cells of two triangles, six vertices each.
    ASSERT_EQ(out.size(), 9u * 6);
    // The bottom-left corner cell is 10 x 10 and shows the sprite's corner third.
    const FlatVertex* corner = &out[0];
    // Vertex 2 of a piece is its top-right corner, here where the borders end: 10 of 30 pixels is
    // a third.
    EXPECT_FLOAT_EQ(corner[2].x, 10);
    EXPECT_FLOAT_EQ(corner[2].y, 10);
    EXPECT_NEAR(corner[2].u, 1.0f / 3, 1e-5);
    EXPECT_NEAR(corner[2].v, 1.0f / 3, 1e-5);
    EXPECT_NEAR(Area(out), 20000, 1);

    // Narrower than both borders: the borders share the width, the centre column vanishes.
    out.clear();
    SpriteGeometry::Sliced(sprite.get(), {0, 0, 10, 100}, 1, out);
    // Two columns by three rows remain.
    EXPECT_EQ(out.size(), 6u * 6);
    EXPECT_NEAR(Area(out), 1000, 1);
    // The borders of 10 and 10 are halved to fit a width of 10.
    EXPECT_FLOAT_EQ(out[2].x, 5);
}

TEST(SpriteGeometry, TiledRepeatsAndCutsTheLastTiles) {
    const auto sprite = MakeSprite(40, 40);
    std::vector<FlatVertex> out;
    SpriteGeometry::Tiled(sprite.get(), {0, 0, 100, 40}, 1, out);
    ASSERT_EQ(out.size(), 3u * 6);  // 40 + 40 + 20
    // Two whole tiles take 12 vertices, so the cut third tile starts here.
    const FlatVertex* last = &out[12];
    EXPECT_FLOAT_EQ(last[2].x, 100);
    EXPECT_NEAR(last[2].u, 0.5f, 1e-5);  // half of the picture in the cut tile
    EXPECT_NEAR(Area(out), 4000, 1);

    // A tiny sprite over a huge rect stays bounded.
    out.clear();
    // At its own size the sprite would need 100000 tiles along each axis. The limit enlarges tiles
    // to 100000 / 256 = 390.625 units.
    SpriteGeometry::Tiled(MakeSprite(1, 1).get(), {0, 0, 100000, 100000}, 1, out);
    EXPECT_LE(out.size(), 256u * 256 * 6);
}

}  // namespace
}  // namespace platform
