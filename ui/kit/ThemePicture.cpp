/*
 * Paints the kit's frames pixel by pixel from a table of looks with one row per ThemePicture. For
 * each pixel, DrawThemePicture measures the distance to a rounded rectangle, turns it into a
 * soft-edged coverage and blends first the rim, then the face, over a clear pixel. Nothing is
 * cached here: each call builds a new texture, and Theme::Picture is what keeps one sprite per
 * picture.
 */
#include "ui/kit/ThemePicture.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

using platform::Color;

// One rounded frame: an outer rim, a face shaded from top to bottom and, for buttons, a darker lip
// along the bottom that makes it look pressable.
struct FrameLook {
    const char* name;
    int width, height;
    float radius;
    float rim;
    Color rimColor;
    Color faceTop, faceBottom;
    float lip;
    Color lipColor;
    float slice;
};

// kPink has the same value as Theme::kAccent but is written separately, so a change of the accent
// must be made in both places.
constexpr Color kPink{0.93f, 0.42f, 0.60f, 1}, kPinkDeep{0.72f, 0.22f, 0.42f, 1};
constexpr Color kCream{1.00f, 0.98f, 0.95f, 1}, kCreamShade{0.97f, 0.93f, 0.88f, 1};

// Indexed by the enum value, so the rows must stay in the order of ThemePicture.
const FrameLook kLooks[] = {
    {"kit_panel", 96, 96, 32, 6, kPink, kCream, kCreamShade, 0, {}, 40},
    {"kit_title_band", 64, 64, 24, 0, kPink, {0.96f, 0.52f, 0.68f, 1}, kPink, 0, {}, 28},
    {"kit_button_primary", 96, 96, 30, 4, Color::White(), {1.00f, 0.58f, 0.72f, 1}, kPink, 10, kPinkDeep, 40},
    {"kit_button_secondary",
     96,
     96,
     30,
     4,
     Color::White(),
     Color::White(),
     {0.88f, 0.88f, 0.9f, 1},
     10,
     {0.62f, 0.62f, 0.68f, 1},
     40},
    {"kit_tab",
     64,
     64,
     18,
     3,
     {0.20f, 0.22f, 0.32f, 1},
     {0.38f, 0.40f, 0.52f, 1},
     {0.28f, 0.30f, 0.42f, 1},
     0,
     {},
     24},
    {"kit_tab_active", 64, 64, 18, 3, Color::White(), {1.00f, 0.62f, 0.75f, 1}, kPink, 0, {}, 24},
    {"kit_badge",
     48,
     48,
     24,
     4,
     Color::White(),
     {0.95f, 0.25f, 0.25f, 1},
     {0.80f, 0.12f, 0.15f, 1},
     0,
     {},
     23},
    {"kit_bar", 32, 64, 0, 4, kPink, {0.16f, 0.17f, 0.26f, 0.94f}, {0.10f, 0.11f, 0.18f, 0.94f}, 0, {}, 12},
    {"kit_slot", 64, 64, 16, 3, {1, 1, 1, 0.9f}, {1, 1, 1, 0.35f}, {1, 1, 1, 0.2f}, 0, {}, 20},
};
// Catches a picture added without its row, but not two rows in the wrong order.
static_assert(std::size(kLooks) == static_cast<size_t>(ThemePicture::Count));

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Signed distance from a pixel centre to a rounded rectangle inset by `inset` (negative inside).
float Distance(float x, float y, float w, float h, float radius, float inset) {
    // The corner shrinks with the inset, which keeps the rim evenly wide: the panel's radius 32
    // becomes 26 inside its rim of 6. The bar's 0 - 4 is held at 0.
    const float r = std::max(0.0f, radius - inset);
    const float hx = w / 2 - inset, hy = h / 2 - inset;
    const float qx = std::abs(x - w / 2) - (hx - r), qy = std::abs(y - h / 2) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Past a corner's centre on both axes the hypot gives the round corner; elsewhere the nearer
    // straight edge decides.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Fades the edge over one pixel: a distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more
// gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Paints `over` on `under` with the coverage as extra alpha (straight alpha).
Color Over(Color under, Color over, float coverage) {
    const float a = over.a * coverage;
    const float outA = a + under.a * (1 - a);
    // Two fully clear layers would otherwise divide by zero below.
    if (outA <= 0) return Color::Clear();
    auto channel = [&](float o, float u) { return (o * a + u * under.a * (1 - a)) / outA; };
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b), outA};
}

}  // namespace

std::shared_ptr<platform::Sprite> DrawThemePicture(ThemePicture picture) {
    const FrameLook& look = kLooks[static_cast<size_t>(picture)];
    auto texture = std::make_shared<platform::Texture>(look.name, look.width, look.height);
    const float w = static_cast<float>(look.width), h = static_cast<float>(look.height);
    for (int y = 0; y < look.height; ++y) {
        for (int x = 0; x < look.width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            Color c = Color::Clear();
            // The rim colour fills the whole shape; the face, inset by the rim's width, then
            // covers all but the outer ring. With a rim of 0 the face alone makes the shape.
            if (look.rim > 0) c = Over(c, look.rimColor, Coverage(Distance(px, py, w, h, look.radius, 0)));
            // Rows run top to bottom; the lip sits inside the rim along the bottom edge.
            const float face = Coverage(Distance(px, py, w, h, look.radius, look.rim));
            // For a primary button, 96 - 4 - 10 = 82, so the lip takes rows 82 to 91 and the rim
            // the last four.
            const bool onLip = look.lip > 0 && py > h - look.rim - look.lip;
            const Color shade = onLip ? look.lipColor : Mix(look.faceTop, look.faceBottom, py / h);
            c = Over(c, shade, face);
            texture->Set(x, y, platform::Texture::Pack(c));
        }
    }
    auto sprite = platform::Sprite::Whole(std::move(texture), look.name);
    // The slice has to exceed the corner radius, as 40 does the button's 30, or stretching would
    // distort the corners.
    for (float& b : sprite->border) b = look.slice;
    return sprite;
}

const char* ThemePictureName(ThemePicture picture) {
    return kLooks[static_cast<size_t>(picture)].name;
}

}  // namespace morvane
