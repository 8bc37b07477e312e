#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/Renderer.h"

namespace platform {
namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color HueRotate(const Color& c, float degrees) {
    // Rotation about the grey axis of RGB space.
    const float rad = degrees * 3.14159265f / 180.0f;
    const float cosA = std::cos(rad), sinA = std::sin(rad);
    const float k = (1 - cosA) / 3, s = std::sqrt(1.0f / 3) * sinA;
    const float m0 = cosA + k, m1 = k - s, m2 = k + s;
    auto ch = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {ch(c.r * m0 + c.g * m1 + c.b * m2), ch(c.r * m2 + c.g * m0 + c.b * m1),
            ch(c.r * m1 + c.g * m2 + c.b * m0), c.a};
}

Color BlendOver(const Color& src, const Color& dst) {
    const float a = src.a + dst.a * (1 - src.a);
    if (a <= 0) return Color::Clear();
    auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

float Luma(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

Color SoftwareRenderer::Shade(const Material* material, Color texel, Color vertex, float u, float v, float s,
                              float t) {
    const Color tint = material ? material->GetColor("_Color") : Color::White();
    if (!material) return texel * vertex;
    // Monochrome and sepia fade the picture by "_Blend"; a material that does not set it shows the full
    // effect.
    const float fade = std::clamp(material->GetFloat("_Blend", 1), 0.0f, 1.0f);
    switch (material->GetShader()) {
        case Shader::Unlit:
            return texel * vertex * tint;
        case Shader::HueShift: {
            // The vertex colour carries the tint as hue (in turns), saturation, value and alpha.
            const Color c = HueRotate(texel * tint, material->GetFloat("_Hue") + 360 * vertex.r);
            const float l = Luma(c);
            auto sv = [&](float ch) { return std::clamp((l + (ch - l) * vertex.g) * vertex.b, 0.0f, 1.0f); };
            return {sv(c.r), sv(c.g), sv(c.b), c.a * vertex.a};
        }
        case Shader::Monochrome: {
            const Color base = texel * vertex * tint;
            const float l = Luma(base);
            return Lerp(base, {l, l, l, base.a}, fade);
        }
        case Shader::Sepia: {
            const Color base = texel * vertex * tint;
            const Color sepia{std::min(1.0f, 0.393f * base.r + 0.769f * base.g + 0.189f * base.b),
                              std::min(1.0f, 0.349f * base.r + 0.686f * base.g + 0.168f * base.b),
                              std::min(1.0f, 0.272f * base.r + 0.534f * base.g + 0.131f * base.b), base.a};
            return Lerp(base, sepia, fade);
        }
        case Shader::CrossFade: {
            auto sub = material->GetTexture("_SubTex");
            const Color other = (sub ? sub->Sample(u, v) : Color::Clear()) * vertex * tint;
            return Lerp(texel * vertex * tint, other, std::clamp(material->GetFloat("_Blend"), 0.0f, 1.0f));
        }
        case Shader::Cutout: {
            // The picture where the mask is opaque: the mask's alpha at (s, t) fades the texel.
            auto mask = material->GetTexture("_MaskTex");
            Color c = texel * vertex * tint;
            if (mask) c.a *= mask->Sample(s, t).a;
            return c;
        }
        case Shader::ProjectedShadow:
            // The silhouette of the texture in the shadow colour; the scene's render step has already
            // flattened the geometry onto the shadow plane.
            return {tint.r, tint.g, tint.b, texel.a * vertex.a * tint.a};
    }
    return texel * vertex * tint;
}

void SoftwareRenderer::BeginFrame(int width, int height, Color clear) {
    if (!target_ || target_->Width() != width || target_->Height() != height) {
        target_ = std::make_unique<Texture>("frame", width, height);
    }
    const uint32_t fill = Texture::Pack(clear);
    std::fill(target_->Pixels().begin(), target_->Pixels().end(), fill);
    // Every blend over an opaque pixel is opaque, so a frame cleared opaque stays so.
    frameOpaque_ = (fill >> 24) == 255;
}

void SoftwareRenderer::DrawTriangles(const std::vector<DrawVertex>& vertices, const Texture* texture,
                                     const Material* material, const ClipRect* clip) {
    if (!target_) return;
    int minX = 0, minY = 0, maxX = target_->Width(), maxY = target_->Height();
    if (clip) {
        minX = std::max(minX, clip->x);
        minY = std::max(minY, clip->y);
        maxX = std::min(maxX, clip->x + clip->width);
        maxY = std::min(maxY, clip->y + clip->height);
    }
    if (minX >= maxX || minY >= maxY) return;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        if (i + 5 < vertices.size() &&
            AxisAlignedQuad(&vertices[i], texture, material, minX, minY, maxX, maxY)) {
            i += 3;
            continue;
        }
        Triangle(vertices[i], vertices[i + 1], vertices[i + 2], texture, material, minX, minY, maxX, maxY);
    }
}

namespace {

// The colour that replaces a material which changes nothing but the tint: an unlit material.
bool PlainColor(const Material* material, const Color& vertex, Color& out) {
    if (!material) {
        out = vertex;
        return true;
    }
    if (material->GetShader() != Shader::Unlit) return false;
    out = vertex * material->GetColor("_Color");
    return true;
}

// A tint as channel factors in 256ths, so that tinting a texel is integer math.
struct Tint {
    uint32_t r, g, b, a;
    bool white;
};

Tint TintOf(const Color& c) {
    auto k = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); };
    return {k(c.r), k(c.g), k(c.b), k(c.a), c == Color::White()};
}

inline uint32_t Tinted(uint32_t texel, const Tint& t) {
    auto ch = [texel](int shift, uint32_t k) {
        return ((((texel >> shift) & 0xffu) * k + 128) >> 8) << shift;
    };
    return ch(0, t.r) | ch(8, t.g) | ch(16, t.b) | ch(24, t.a);
}

// x / 255 rounded to the nearest, in the two 16-bit lanes of x (each at most 255 * 255).
inline uint32_t Div255Lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A straight-alpha source pixel over a frame pixel. Frames are opaque almost everywhere (cleared with
// an opaque colour), and over an opaque pixel the blend is exact in integers; a translucent frame
// pixel takes the float blend.
inline uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    if ((dst >> 24) != 255) return Texture::Pack(BlendOver(Texture::Unpack(src), Texture::Unpack(dst)));
    const uint32_t na = 255 - a;
    const uint32_t rb = Div255Lanes((src & 0x00ff00ffu) * a + (dst & 0x00ff00ffu) * na);
    const uint32_t g = Div255Lanes(((src >> 8) & 0xffu) * a + ((dst >> 8) & 0xffu) * na);
    return rb | g << 8 | 0xff000000u;
}

// A row of source pixels over a row of opaque frame pixels: the blend of Over without its branches,
// four pixels at a time where the processor has SSE2 (the same integer steps, so the same result).
void OverOpaqueRow(const uint32_t* src, uint32_t* dst, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    auto blend = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        v = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; x < n; ++x) dst[x] = Over(src[x], dst[x]);
}

// A texel tinted and put over a frame pixel; a texel that ends up clear leaves the pixel alone.
inline void PutTexel(uint32_t texel, const Tint& tint, uint32_t& dst) {
    if ((texel >> 24) == 0) return;
    const uint32_t src = tint.white ? texel : Tinted(texel, tint);
    if ((src >> 24) != 0) dst = Over(src, dst);
}

}  // namespace

bool SoftwareRenderer::AxisAlignedQuad(const DrawVertex* v, const Texture* texture, const Material* material,
                                       int minX, int minY, int maxX, int maxY) {
    for (int i = 1; i < 6; ++i) {
        if (!(v[i].color == v[0].color)) return false;
    }
    Color color;
    if (!PlainColor(material, v[0].color, color)) return false;
    float X0 = v[0].x, X1 = v[0].x, Y0 = v[0].y, Y1 = v[0].y;
    for (int i = 1; i < 6; ++i) {
        X0 = std::min(X0, v[i].x);
        X1 = std::max(X1, v[i].x);
        Y0 = std::min(Y0, v[i].y);
        Y1 = std::max(Y1, v[i].y);
    }
    if (!(X1 > X0) || !(Y1 > Y0)) return false;
    // Every corner on the rect's corners, texture u fixed per side column and v per side row, and the
    // two triangles covering different corner sets (so together the whole rect).
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    bool seenLeft = false, seenRight = false, seenTop = false, seenBottom = false;
    unsigned corners[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const bool left = v[i].x == X0, right = v[i].x == X1, top = v[i].y == Y0, bottom = v[i].y == Y1;
        if ((!left && !right) || (!top && !bottom)) return false;
        auto same = [](bool& seen, float& value, float u) {
            if (seen && value != u) return false;
            seen = true;
            value = u;
            return true;
        };
        if (!(left ? same(seenLeft, uLeft, v[i].u) : same(seenRight, uRight, v[i].u))) return false;
        if (!(top ? same(seenTop, vTop, v[i].v) : same(seenBottom, vBottom, v[i].v))) return false;
        corners[i / 3] |= 1u << ((left ? 0 : 1) + (top ? 0 : 2));
    }
    if (std::popcount(corners[0]) != 3 || std::popcount(corners[1]) != 3 || (corners[0] | corners[1]) != 15) {
        return false;
    }
    // Pixel centres (a hair off, as for triangles) inside the rect, edges included.
    constexpr float kOffX = 0.5f + 1.3e-4f, kOffY = 0.5f + 0.7e-4f;
    const int xa = std::max(minX, static_cast<int>(std::ceil(X0 - kOffX)));
    const int xb = std::min(maxX, static_cast<int>(std::floor(X1 - kOffX)) + 1);
    const int ya = std::max(minY, static_cast<int>(std::ceil(Y0 - kOffY)));
    const int yb = std::min(maxY, static_cast<int>(std::floor(Y1 - kOffY)) + 1);
    if (xa >= xb || ya >= yb) return true;

    uint32_t* frame = target_->Pixels().data();
    const int stride = target_->Width();
    const Tint tint = TintOf(color);
    const int tw = texture ? texture->Width() : 0, th = texture ? texture->Height() : 0;
    if (!texture || tw == 0 || th == 0) {
        if (texture) return true;  // an empty texture samples clear
        const uint32_t solid = Tinted(0xffffffffu, tint);
        if ((solid >> 24) == 0) return true;
        for (int y = ya; y < yb; ++y) {
            uint32_t* row = frame + static_cast<size_t>(y) * stride;
            if ((solid >> 24) == 255)
                std::fill(row + xa, row + xb, solid);
            else
                for (int x = xa; x < xb; ++x) row[x] = Over(solid, row[x]);
        }
        return true;
    }
    // Nearest texels: one column index per pixel column, one texture row per pixel row.
    columns_.resize(static_cast<size_t>(xb - xa));
    for (int x = xa; x < xb; ++x) {
        const float t = (static_cast<float>(x) + kOffX - X0) / (X1 - X0);
        const float u = uLeft + (uRight - uLeft) * t;
        columns_[x - xa] = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(tw))), 0, tw - 1);
    }
    const int* columns = columns_.data() - xa;
    const uint32_t* texels = texture->Pixels().data();
    // Pixel rows that sample the same texture row (a stretched picture) get the same texels: they are
    // tinted once into a row of source pixels, which an opaque row copies whole.
    sources_.resize(columns_.size());
    uint32_t* sources = sources_.data() - xa;
    const size_t rowBytes = sizeof(uint32_t) * static_cast<size_t>(xb - xa);
    int sourceRow = -1;
    bool opaque = false;
    for (int y = ya; y < yb; ++y) {
        const float t = (static_cast<float>(y) + kOffY - Y0) / (Y1 - Y0);
        const float tv = vTop + (vBottom - vTop) * t;
        const int ty =
            std::clamp(static_cast<int>(std::floor((1.0f - tv) * static_cast<float>(th))), 0, th - 1);
        if (ty != sourceRow) {
            sourceRow = ty;
            const uint32_t* texRow = texels + static_cast<size_t>(ty) * tw;
            uint32_t all = 0xffffffffu;
            if (tint.white) {
                for (int x = xa; x < xb; ++x) all &= sources[x] = texRow[columns[x]];
            } else {
                for (int x = xa; x < xb; ++x) all &= sources[x] = Tinted(texRow[columns[x]], tint);
            }
            opaque = (all >> 24) == 255;
        }
        uint32_t* row = frame + static_cast<size_t>(y) * stride;
        if (opaque) {
            std::memcpy(row + xa, sources + xa, rowBytes);
            continue;
        }
        if (frameOpaque_) {
            OverOpaqueRow(sources + xa, row + xa, xb - xa);
        } else {
            for (int x = xa; x < xb; ++x) {
                if (sources[x] >> 24) row[x] = Over(sources[x], row[x]);
            }
        }
    }
    return true;
}

void SoftwareRenderer::Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                                const Texture* texture, const Material* material, int minX, int minY,
                                int maxX, int maxY) {
    const float area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (std::fabs(area) < 1e-12f) return;
    const int x0 = std::max(minX, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(maxX, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(minY, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(maxY, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // Sampled a hair off the pixel centre, so a centre on an edge shared by two triangles (the diagonal
    // of a quad) falls into exactly one of them and is not blended twice.
    constexpr float kOffX = 0.5f + 1.3e-4f, kOffY = 0.5f + 0.7e-4f;
    // The weights are linear along a row: w = slope * px + intercept(py).
    const float s0 = -(c.y - b.y) / area, s1 = -(a.y - c.y) / area, s2 = -s0 - s1;

    // Fast paths: a single vertex colour and no material need no colour interpolation or shader, and
    // tint and blend in integers.
    const bool flat = a.color == b.color && b.color == c.color;
    Color flatColor = a.color;
    const bool plain = flat && PlainColor(material, a.color, flatColor);
    const Tint tint = TintOf(flatColor);
    const uint32_t solid = Tinted(0xffffffffu, tint);
    const int tw = texture ? texture->Width() : 0, th = texture ? texture->Height() : 0;
    const uint32_t* texels = texture ? texture->Pixels().data() : nullptr;
    uint32_t* frame = target_->Pixels().data();
    const int stride = target_->Width();

    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + kOffY;
        // The span of the row where every weight is non-negative, widened by a pixel for rounding;
        // pixels in it are still tested exactly.
        const float i0 = Edge(b.x, b.y, c.x, c.y, 0, py) / area, i1 = Edge(c.x, c.y, a.x, a.y, 0, py) / area;
        const float i2 = 1 - i0 - i1;
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        for (const auto& [slope, intercept] : {std::pair{s0, i0}, std::pair{s1, i1}, std::pair{s2, i2}}) {
            if (std::fabs(slope) < 1e-12f) {
                if (intercept < -1e-4f) hi = lo - 1;
                continue;
            }
            const float cross = -intercept / slope - kOffX;
            if (slope > 0)
                lo = std::max(lo, std::floor(cross) - 1);
            else
                hi = std::min(hi, std::ceil(cross) + 2);
        }
        const int xa = std::max(x0, static_cast<int>(lo)), xb = std::min(x1, static_cast<int>(hi));
        uint32_t* row = frame + static_cast<size_t>(y) * stride;
        for (int x = xa; x < xb; ++x) {
            const float px = static_cast<float>(x) + kOffX;
            const float w0 = Edge(b.x, b.y, c.x, c.y, px, py) / area;
            const float w1 = Edge(c.x, c.y, a.x, a.y, px, py) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if (plain && !texture) {
                if ((solid >> 24) != 0) row[x] = Over(solid, row[x]);
                continue;
            }
            const float u = a.u * w0 + b.u * w1 + c.u * w2;
            const float v = a.v * w0 + b.v * w1 + c.v * w2;
            if (plain && tw > 0 && th > 0) {
                // Nearest texel, as Texture::Sample picks it.
                const int tx =
                    std::clamp(static_cast<int>(std::floor(u * static_cast<float>(tw))), 0, tw - 1);
                const int ty =
                    std::clamp(static_cast<int>(std::floor((1.0f - v) * static_cast<float>(th))), 0, th - 1);
                PutTexel(texels[static_cast<size_t>(ty) * tw + tx], tint, row[x]);
                continue;
            }
            const Color vertex = flat ? a.color
                                      : Color{a.color.r * w0 + b.color.r * w1 + c.color.r * w2,
                                              a.color.g * w0 + b.color.g * w1 + c.color.g * w2,
                                              a.color.b * w0 + b.color.b * w1 + c.color.b * w2,
                                              a.color.a * w0 + b.color.a * w1 + c.color.a * w2};
            const Color texel = texture ? texture->Sample(u, v) : Color::White();
            const float s = a.s * w0 + b.s * w1 + c.s * w2;
            const float t = a.t * w0 + b.t * w1 + c.t * w2;
            const Color src = Shade(material, texel, vertex, u, v, s, t);
            if (src.a <= 0) continue;
            row[x] = Over(Texture::Pack(src), row[x]);
        }
    }
}

}  // namespace platform
