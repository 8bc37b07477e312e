#include "mahjong/match/views/PaiEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"

namespace morvane::mahjong {
namespace {

// The ring's band, as a share of its half size.
constexpr float kBand = 0.22f;
// The strong light's halo, as a multiple of the ring's size.
constexpr float kHalo = 1.45f;

}  // namespace

void PaiEffect::Setup(platform::Vec2 size, platform::Color color, bool repeats, bool strong) {
    color_ = color;
    repeat = repeats;
    mesh = {};
    mesh.doubleSided = true;
    const auto quad = [this](float x0, float y0, float x1, float y1, platform::Color c) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
            mesh.vertices.push_back({{x, y, 0}, 0, 0, c});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    };
    // Four bands around the tile: top, bottom, left, right.
    const auto ring = [&quad](float hx, float hy, float band, platform::Color c) {
        const float ix = hx * (1 - band), iy = hy * (1 - band);
        quad(-hx, iy, hx, hy, c);
        quad(-hx, -hy, hx, -iy, c);
        quad(-hx, -iy, -ix, iy, c);
        quad(ix, -iy, hx, iy, c);
    };
    const float hx = size.x / 2, hy = size.y / 2;
    if (strong) {
        // The strong light also fills the tile with a glow and casts a thinner halo around the ring.
        const float ix = hx * (1 - kBand), iy = hy * (1 - kBand);
        quad(-ix, -iy, ix, iy, {color.r, color.g, color.b, color.a * 0.35f});
        ring(hx * kHalo, hy * kHalo, kBand / 2, {color.r, color.g, color.b, color.a * 0.6f});
    }
    ring(hx, hy, kBand, color);
    shape_.clear();
    alpha_.clear();
    for (const auto& v : mesh.vertices) {
        shape_.push_back(v.position);
        alpha_.push_back(v.color.a);
    }
    sortingOrder = 2;
    SetActive(false);
}

void PaiEffect::ShowAt(platform::Vec3 world, bool upright) {
    platform::Affine toWorld, inverse;
    if (Parent()) toWorld = platform::TransformWorldMatrix(*Parent());
    const bool placed = Parent() && toWorld.Inverse(inverse);
    if (placed) world = inverse.Apply(world);
    SetLocalPosition(world);
    SetLocalRotation({0, 0, 0});
    SetLocalScale({1, 1, 1});
    // Upright, the shape is turned back by the parent's turn (keeping its scale, which the table's
    // parents share alike on every axis), so that it lies square to the world.
    const platform::Vec3 unit = toWorld.ApplyVector({1, 0, 0});
    const float scale = std::sqrt(unit.x * unit.x + unit.y * unit.y + unit.z * unit.z);
    for (size_t i = 0; i < shape_.size() && i < mesh.vertices.size(); ++i) {
        platform::Vec3 p = shape_[i];
        if (upright && placed) {
            p = inverse.ApplyVector(p);
            p = {p.x * scale, p.y * scale, p.z * scale};
        }
        mesh.vertices[i].position = p;
    }
    // Hidden and shown again, so that it starts from the beginning.
    SetActive(false);
    SetActive(true);
}

void PaiEffect::OnFrame() {
    time += GetRuntime() ? GetRuntime()->DeltaTime() : 0;
    const float phase = repeat ? time - std::floor(time) : std::min(time, 1.0f);
    const float grow = 1 + 0.25f * phase;
    SetLocalScale({grow, grow, grow});
    const float fade = repeat ? 1 - 0.6f * phase : 1 - 0.3f * phase;
    for (size_t i = 0; i < mesh.vertices.size() && i < alpha_.size(); ++i)
        mesh.vertices[i].color.a = alpha_[i] * fade;
}

}  // namespace morvane::mahjong
