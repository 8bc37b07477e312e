#include <algorithm>
#include <cmath>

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
    return {ch(c.r * m0 + c.g * m1 + c.b * m2), ch(c.r * m2 + c.g * m0 + c.b * m1), ch(c.r * m1 + c.g * m2 + c.b * m0),
            c.a};
}

Color BlendOver(const Color& src, const Color& dst) {
    const float a = src.a + dst.a * (1 - src.a);
    if (a <= 0) return Color::Clear();
    auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

Color SoftwareRenderer::Shade(const Material* material, Color texel, Color vertex, float u, float v) {
    const Color tint = material ? material->GetColor("_Color") : Color::White();
    const Color base = texel * vertex * tint;
    if (!material) return base;
    switch (material->GetShader()) {
        case Shader::Unlit:
            return base;
        case Shader::HueShift:
            return HueRotate(base, material->GetFloat("_Hue"));
        case Shader::Monochrome: {
            const float l = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
            return {l, l, l, base.a};
        }
        case Shader::Sepia:
            return {std::min(1.0f, 0.393f * base.r + 0.769f * base.g + 0.189f * base.b),
                    std::min(1.0f, 0.349f * base.r + 0.686f * base.g + 0.168f * base.b),
                    std::min(1.0f, 0.272f * base.r + 0.534f * base.g + 0.131f * base.b), base.a};
        case Shader::CrossFade: {
            auto sub = material->GetTexture("_SubTex");
            const Color other = (sub ? sub->Sample(u, v) : Color::Clear()) * vertex * tint;
            return Lerp(base, other, std::clamp(material->GetFloat("_Blend"), 0.0f, 1.0f));
        }
        case Shader::ProjectedShadow:
            // The silhouette of the texture in the shadow colour.
            return {tint.r, tint.g, tint.b, texel.a * vertex.a * tint.a};
    }
    return base;
}

void SoftwareRenderer::BeginFrame(int width, int height, Color clear) {
    if (!target_ || target_->Width() != width || target_->Height() != height) {
        target_ = std::make_unique<Texture>("frame", width, height);
    }
    std::fill(target_->Pixels().begin(), target_->Pixels().end(), Texture::Pack(clear));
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
        Triangle(vertices[i], vertices[i + 1], vertices[i + 2], texture, material, minX, minY, maxX, maxY);
    }
}

void SoftwareRenderer::Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture* texture,
                                const Material* material, int minX, int minY, int maxX, int maxY) {
    const float area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (std::fabs(area) < 1e-12f) return;
    const int x0 = std::max(minX, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(maxX, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(minY, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(maxY, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const auto matrix = material ? material->GetMatrix("_Matrix") : std::array<float, 16>{};
    const bool project = material && material->GetShader() == Shader::ProjectedShadow && material->HasProperty("_Matrix");
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Sampled a hair off the pixel centre, so a centre on an edge shared by two triangles (the
            // diagonal of a quad) falls into exactly one of them and is not blended twice.
            const float px = x + 0.5f + 1.3e-4f, py = y + 0.5f + 0.7e-4f;
            const float w0 = Edge(b.x, b.y, c.x, c.y, px, py) / area;
            const float w1 = Edge(c.x, c.y, a.x, a.y, px, py) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            float u = a.u * w0 + b.u * w1 + c.u * w2;
            float v = a.v * w0 + b.v * w1 + c.v * w2;
            if (project) {
                const float pu = matrix[0] * u + matrix[1] * v + matrix[3];
                const float pv = matrix[4] * u + matrix[5] * v + matrix[7];
                u = pu;
                v = pv;
            }
            const Color vertex{a.color.r * w0 + b.color.r * w1 + c.color.r * w2,
                               a.color.g * w0 + b.color.g * w1 + c.color.g * w2,
                               a.color.b * w0 + b.color.b * w1 + c.color.b * w2,
                               a.color.a * w0 + b.color.a * w1 + c.color.a * w2};
            const Color texel = texture ? texture->Sample(u, v) : Color::White();
            const Color src = Shade(material, texel, vertex, u, v);
            if (src.a <= 0) continue;
            const Color dst = Texture::Unpack(target_->At(x, y));
            target_->Set(x, y, Texture::Pack(BlendOver(src, dst)));
        }
    }
}

}  // namespace platform
