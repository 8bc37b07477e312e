/*
 * Turns an integer into textured quads, one per glyph. A new value goes through Refresh, which
 * marks the size as stale; RecalcLayout recomputes width and height on the next demand, and
 * PopulateMesh uses them to place the pen before DigitLayout::Place hands each glyph to
 * SetupObject. Option fields written directly do not mark anything, so they need a Refresh call
 * afterwards.
 */
#include "ui/widgets/ImageNumber.h"

#include <cmath>
#include <limits>

#include "platform/render/SpriteGeometry.h"

namespace morvane {

void ImageNumber::value(int64_t v) {
    if (v == _value) return;
    _value = v;
    Refresh();
}

// The stored integer carries the decimals: 1234 with two places reads as 12.34.
float ImageNumber::fvalue() const {
    if (isFloat && numberOfDecimalPlaces > 0) {
        return static_cast<float>(_value) / std::pow(10.0f, static_cast<float>(numberOfDecimalPlaces));
    }
    return static_cast<float>(_value);
}

void ImageNumber::fvalue(float v) {
    if (isFloat && numberOfDecimalPlaces > 0) v *= std::pow(10.0f, static_cast<float>(numberOfDecimalPlaces));
    // Out-of-range and non-numbers are clamped instead of left to an undefined conversion.
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    const float clamped = std::isnan(v) ? 0.0f : v > kMax ? kMax : v < -2147483648.0f ? -2147483648.0f : v;
    value(static_cast<int64_t>(static_cast<int32_t>(clamped)));
}

// Visibility changes only what is drawn, so the cached size stays valid and a hidden number keeps
// its place in a layout.
void ImageNumber::visible(bool v) {
    if (v == _visible) return;
    _visible = v;
    SetVerticesDirty();
}

void ImageNumber::Refresh() {
    modified = true;
    MarkRectChanged();
    SetVerticesDirty();
}

const platform::Sprite* ImageNumber::Glyph(int index) const {
    if (index < 0 || index >= static_cast<int>(spr_numbers.size())) return nullptr;
    return spr_numbers[static_cast<size_t>(index)].get();
}

void ImageNumber::RecalcLayout() {
    if (!modified) return;
    modified = false;
    const platform::Sprite* zero = Glyph(0);
    height = zero ? zero->Height() : 0;
    if (DigitLayout::IsNil(*this, _value)) {
        const platform::Sprite* nil = Glyph(indexOfNil);
        width = nil ? nil->Width() : 0;
        return;
    }
    width = DigitLayout::Width(*this, _value);
}

void ImageNumber::SetNativeSize() {
    RecalcLayout();
    Rect().sizeDelta = {width, height};
}

platform::LayoutSizes ImageNumber::IntrinsicLayoutSizes(int axis) const {
    // The size is a cache filled on demand, so this const query may have to update it first.
    const_cast<ImageNumber*>(this)->RecalcLayout();
    return {0, axis == 0 ? width : height, -1};
}

void ImageNumber::SetupObject(std::vector<platform::MeshQuad>& quads, float x, float y, int index,
                              float scale) const {
    const platform::Sprite* sprite = Glyph(index);
    if (!sprite) return;
    // Both scales act around the sprite's pivot: at 1.45 a 10 x 20 picture becomes 14.5 x 29 while
    // its pivot stays on (x, y).
    const float k = anime_scale * scale;
    const float w = sprite->Width() * k, h = sprite->Height() * k;
    // The sprite's pivot lands on (x, y).
    const float x0 = x - sprite->pivot.x * w, y0 = y - sprite->pivot.y * h;
    float uv[4];
    platform::SpriteGeometry::SpriteUv(sprite, uv);
    platform::Color c = color;
    c.a *= anime_alpha;
    auto corner = [&](float px, float py, float u, float v) {
        return platform::MeshVertex{{px, py, 0}, c, {u, v, 0, 0}};
    };
    quads.push_back({corner(x0, y0, uv[0], uv[1]), corner(x0, y0 + h, uv[0], uv[3]),
                     corner(x0 + w, y0 + h, uv[2], uv[3]), corner(x0 + w, y0, uv[2], uv[1])});
}

void ImageNumber::PopulateMesh(std::vector<platform::MeshQuad>& quads) {
    quads.clear();
    const platform::Sprite* zero = Glyph(0);
    // The whole mesh is drawn with the texture of sprite 0, so all glyphs must come from the same
    // atlas.
    SetMainTexture(zero ? zero->texture : nullptr);
    if (!_visible) return;
    RecalcLayout();
    if (spr_numbers.size() < 10) return;
    const platform::Rect2 r = LaidRect();
    // Recovers the pivot from the rect: x = -100 at width 200 gives 0.5. An empty rect counts as
    // centred, which avoids dividing by zero.
    const float pivotX = r.width != 0 ? -r.x / r.width : 0.5f;
    const float pivotY = r.height != 0 ? -r.y / r.height : 0.5f;
    if (DigitLayout::IsNil(*this, _value)) {
        const float x = alignment == LEFT ? r.x + width / 2 : alignment == RIGHT ? r.XMax() - width / 2 : 0;
        SetupObject(quads, x, 0, indexOfNil, 1);
        return;
    }
    // The pen is the right edge of the number, since glyphs are placed leftwards. Centred with
    // width 18 in a 200 wide rect whose pivot is 0, it is 9 + 100 = 109.
    const float pen = alignment == LEFT    ? r.x + width
                      : alignment == RIGHT ? r.XMax()
                                           : width / 2 + r.width * (0.5f - pivotX);
    const float baseline = r.height * (0.5f - pivotY);
    DigitLayout::Place(
        *this, _value, pen, baseline, static_cast<int>(spr_numbers.size()),
        [this](int index) {
            const platform::Sprite* s = Glyph(index);
            return s ? s->Height() : 0.0f;
        },
        [&](float x, float y, int index, float scale) { SetupObject(quads, x, y, index, scale); });
}

}  // namespace morvane
