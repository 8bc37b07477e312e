/*
 * Turns a sprite and a target rect into a list of textured triangles, appended to the caller's
 * vector. Each drawing style first gets the sprite's texture range from SpriteUv, then adds
 * axis-aligned pieces through Quad or, for radial fills, a fan through Radial. Fills derive
 * texture coordinates from position with At, so a partial fill uncovers the picture instead of
 * squeezing it. Sliced and Tiled fall back to Simple when the sprite gives them nothing to work
 * with. Nothing is kept between calls.
 */
#include "platform/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::SpriteGeometry {
namespace {

constexpr float kPi = 3.14159265358979f;
// More tiles than this along an axis are drawn larger instead: a tiny sprite over a large rect would
// otherwise make millions of triangles.
constexpr int kMaxTilesPerAxis = 256;

void Quad(std::vector<FlatVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
          float v1) {
    // Empty or inverted pieces add nothing, which lets callers pass slices that have shrunk to
    // zero. The corner order matters to readers of the output: the third vertex of a piece is its
    // top-right corner.
    if (x1 <= x0 || y1 <= y0) return;
    const FlatVertex bl{x0, y0, u0, v0}, tl{x0, y1, u0, v1}, tr{x1, y1, u1, v1}, br{x1, y0, u1, v0};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Texture coordinates of a point of the rect for the simple picture.
FlatVertex At(const Rect2& r, const float uv[4], float x, float y) {
    // A rect without width or height maps to the left or bottom texture edge instead of dividing
    // by zero.
    const float tx = r.width > 0 ? (x - r.x) / r.width : 0, ty = r.height > 0 ? (y - r.y) / r.height : 0;
    return {x, y, uv[0] + (uv[2] - uv[0]) * tx, uv[1] + (uv[3] - uv[1]) * ty};
}

// The distance from c along the direction to the rect's edge.
float ToEdge(const Rect2& r, float cx, float cy, float dx, float dy) {
    // The direction has length 1, so t is a distance. The nearest edge ahead wins: from (50, 50)
    // in a 100 x 100 rect, direction (1, 0) gives 50.
    float t = INFINITY;
    auto consider = [&](float d, float c, float lo, float hi) {
        // A ray parallel to this pair of edges never meets them, and dividing by d would blow up.
        if (std::fabs(d) < 1e-6f) return;
        const float v = ((d > 0 ? hi : lo) - c) / d;
        // Drops edges the centre already lies on, as happens when a fan starts from a corner or an
        // edge.
        if (v > 1e-6f) t = std::min(t, v);
    };
    consider(dx, cx, r.x, r.XMax());
    consider(dy, cy, r.y, r.YMax());
    // With no edge ahead the rim point falls back onto the centre.
    return std::isfinite(t) ? t : 0;
}

// A fan from the centre over the rect's edge, from the start angle over the sweep (degrees, negative
// clockwise).
void Radial(const Rect2& r, const float uv[4], float cx, float cy, float startDeg, float sweepDeg,
            std::vector<FlatVertex>& out) {
    if (std::fabs(sweepDeg) < 1e-4f) return;
    const float dir = sweepDeg < 0 ? -1.0f : 1.0f;
    const float span = std::fabs(sweepDeg);
    auto edgePoint = [&](float deg) {
        const float a = deg * kPi / 180;
        const float dx = std::cos(a), dy = std::sin(a);
        const float t = ToEdge(r, cx, cy, dx, dy);
        return At(r, uv, cx + dx * t, cy + dy * t);
    };
    // Rim points with the angle travelled from the start. The fan joins neighbours by straight
    // lines, so every rect corner the sweep passes must be among them, or that corner would be cut
    // off.
    std::vector<std::pair<float, FlatVertex>> rim;
    rim.emplace_back(0.0f, edgePoint(startDeg));
    const float corners[4][2] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    for (const auto& c : corners) {
        // A centre on a corner, as in the quarter fill, has no direction to it.
        if (std::hypot(c[0] - cx, c[1] - cy) < 1e-5f) continue;
        const float deg = std::atan2(c[1] - cy, c[0] - cx) * 180 / kPi;
        // Degrees travelled in the sweep's direction, brought into 0 to 360. Clockwise from -90,
        // the bottom-left corner of a square at -135 is 45 along, and the bottom-right one at -45
        // gives -45, hence 315.
        float along = std::fmod(dir * (deg - startDeg), 360.0f);
        if (along < 0) along += 360;
        // Corners at either end of the sweep are skipped, since the end points already stand
        // there.
        if (along > 1e-3f && along < span - 1e-3f) rim.emplace_back(along, At(r, uv, c[0], c[1]));
    }
    rim.emplace_back(span, edgePoint(startDeg + sweepDeg));
    // The corners were collected in a fixed order, not the sweep's. The two end points stay first
    // and last because the corners lie strictly between them.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const FlatVertex centre = At(r, uv, cx, cy);
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        out.insert(out.end(), {centre, rim[i].second, rim[i + 1].second});
}

}  // namespace

void SpriteUv(const Sprite* sprite, float uv[4]) {
    // The whole texture is the answer when there is no sprite, no texture or a texture without
    // pixels, which also keeps the divisions below away from zero.
    uv[0] = uv[1] = 0;
    uv[2] = uv[3] = 1;
    if (!sprite || !sprite->texture || sprite->texture->Width() == 0 || sprite->texture->Height() == 0)
        return;
    const float w = static_cast<float>(sprite->texture->Width()),
                h = static_cast<float>(sprite->texture->Height());
    uv[0] = sprite->rect[0] / w;
    uv[1] = sprite->rect[1] / h;
    uv[2] = (sprite->rect[0] + sprite->rect[2]) / w;
    uv[3] = (sprite->rect[1] + sprite->rect[3]) / h;
}

void Simple(const Sprite* sprite, const Rect2& rect, std::vector<FlatVertex>& out) {
    float uv[4];
    SpriteUv(sprite, uv);
    Quad(out, rect.x, rect.y, rect.XMax(), rect.YMax(), uv[0], uv[1], uv[2], uv[3]);
}

void Sliced(const Sprite* sprite, const Rect2& rect, float unitsPerPixel, std::vector<FlatVertex>& out) {
    if (!sprite || !sprite->texture) return Simple(sprite, rect, out);
    float uv[4];
    SpriteUv(sprite, uv);
    const float tw = static_cast<float>(sprite->texture->Width()),
                th = static_cast<float>(sprite->texture->Height());
    const float* b = sprite->border;  // left, bottom, right, top in sprite pixels
    float l = b[0] * unitsPerPixel, bo = b[1] * unitsPerPixel, r = b[2] * unitsPerPixel,
          t = b[3] * unitsPerPixel;
    // Borders that don't fit are scaled by one factor. Two borders of 10 in a width of 10 become 5
    // each, so the x positions are 0, 5, 5, 10 and Quad drops the empty centre column.
    if (l + r > rect.width && l + r > 0) {
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > rect.height && bo + t > 0) {
        const float k = rect.height / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {rect.x, rect.x + l, rect.XMax() - r, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + bo, rect.YMax() - t, rect.YMax()};
    // Uses the unscaled borders in texture pixels, so a shrunken corner still shows its whole
    // picture.
    const float us[4] = {uv[0], uv[0] + b[0] / tw, uv[2] - b[2] / tw, uv[2]};
    const float vs[4] = {uv[1], uv[1] + b[1] / th, uv[3] - b[3] / th, uv[3]};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            Quad(out, xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1]);
    }
}

void Tiled(const Sprite* sprite, const Rect2& rect, float unitsPerPixel, std::vector<FlatVertex>& out) {
    float tileW = sprite ? sprite->Width() * unitsPerPixel : 0,
          tileH = sprite ? sprite->Height() * unitsPerPixel : 0;
    // A tile size of zero would keep the loops below from advancing.
    if (tileW <= 0 || tileH <= 0) return Simple(sprite, rect, out);
    tileW = std::max(tileW, rect.width / kMaxTilesPerAxis);
    tileH = std::max(tileH, rect.height / kMaxTilesPerAxis);
    float uv[4];
    SpriteUv(sprite, uv);
    // The small margin avoids a sliver of a tile when the summed steps end just short of the edge.
    for (float y = rect.y; y < rect.YMax() - 1e-4f; y += tileH) {
        const float y1 = std::min(y + tileH, rect.YMax());
        // A cut tile shows the matching share of the picture: 20 units of a 40-unit tile stop
        // halfway through it.
        const float v1 = uv[1] + (uv[3] - uv[1]) * (y1 - y) / tileH;
        for (float x = rect.x; x < rect.XMax() - 1e-4f; x += tileW) {
            const float x1 = std::min(x + tileW, rect.XMax());
            Quad(out, x, y, x1, y1, uv[0], uv[1], uv[0] + (uv[2] - uv[0]) * (x1 - x) / tileW, v1);
        }
    }
}

void Filled(const Sprite* sprite, const Rect2& r, FillMethod method, int origin, bool clockwise, float amount,
            std::vector<FlatVertex>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    float uv[4];
    SpriteUv(sprite, uv);
    // The remainder of a negative number is negative in C++, so 4 is added before the second one:
    // -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case FillMethod::Horizontal: {
            const float w = r.width * amount;
            // Even origins grow from the left, odd ones from the right. A quarter of a 100-unit
            // rect from the right covers 75 to 100 and the last quarter of the sprite's u range.
            const float x0 = origin % 2 == 0 ? r.x : r.XMax() - w;
            const FlatVertex a = At(r, uv, x0, r.y), b = At(r, uv, x0 + w, r.YMax());
            return Quad(out, a.x, a.y, b.x, b.y, a.u, a.v, b.u, b.v);
        }
        case FillMethod::Vertical: {
            const float h = r.height * amount;
            const float y0 = origin % 2 == 0 ? r.y : r.YMax() - h;
            const FlatVertex a = At(r, uv, r.x, y0), b = At(r, uv, r.XMax(), y0 + h);
            return Quad(out, a.x, a.y, b.x, b.y, a.u, a.v, b.u, b.v);
        }
        case FillMethod::Radial90: {
            // Corners counted clockwise from the bottom-left; the fill sweeps the quarter inside the rect.
            const float cx = origin == 0 || origin == 1 ? r.x : r.XMax();
            const float cy = origin == 0 || origin == 3 ? r.y : r.YMax();
            // The diagonal into the rect: 45 degrees from the bottom-left, -45 from the top-left,
            // and so on. The sweep starts on the rect's side 45 degrees before it; clockwise from
            // the bottom-left, that is from 90 down to 0.
            const float inward = 45.0f - 90.0f * static_cast<float>(origin);
            const float start = clockwise ? inward + 45 : inward - 45;
            return Radial(r, uv, cx, cy, start, (clockwise ? -90.0f : 90.0f) * amount, out);
        }
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            // Edges counted clockwise from the bottom: bottom, left, top, right.
            const float edge = -90.0f - 90.0f * static_cast<float>(origin);  // direction to the edge's middle
            if (method == FillMethod::Radial360) {
                const Vec2 c = r.Center();
                return Radial(r, uv, c.x, c.y, edge, (clockwise ? -360.0f : 360.0f) * amount, out);
            }
            const float a = edge * kPi / 180;
            const Vec2 c = r.Center();
            // The edge angle is a multiple of 90 degrees, so this lands on the middle of that
            // edge.
            const float cx = c.x + std::cos(a) * r.width * 0.5f, cy = c.y + std::sin(a) * r.height * 0.5f;
            const float inward = edge + 180;
            // Starts along the edge itself. For the bottom edge, inward is 90, so a clockwise fill
            // runs from 180 (left) over the top to 0 (right).
            const float start = clockwise ? inward + 90 : inward - 90;
            return Radial(r, uv, cx, cy, start, (clockwise ? -180.0f : 180.0f) * amount, out);
        }
    }
}

Rect2 PreserveAspect(const Sprite* sprite, const Rect2& rect) {
    if (!sprite || sprite->Width() <= 0 || sprite->Height() <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float aspect = sprite->Width() / sprite->Height();
    const Vec2 c = rect.Center();
    // A rect too wide for the sprite keeps its height: a square sprite in 200 x 100 gets a width
    // of 100, starting 50 further right. Otherwise the width is kept and the height shrinks.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {c.x - w * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, c.y - h * 0.5f, rect.width, h};
}

}  // namespace platform::SpriteGeometry
