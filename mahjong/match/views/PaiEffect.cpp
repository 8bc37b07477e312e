#include "mahjong/match/views/PaiEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"

namespace morvane::mahjong {
namespace {

// The ring's band, as a share of its half size.
constexpr float kBand = 0.22f;

}  // namespace

void PaiEffect::Setup(platform::Vec2 size, platform::Color color, bool repeats) {
    color_ = color;
    repeat = repeats;
    mesh = {};
    mesh.doubleSided = true;
    const float hx = size.x / 2, hy = size.y / 2;
    const float ix = hx * (1 - kBand), iy = hy * (1 - kBand);
    // Four bands around the tile: top, bottom, left, right.
    const float quads[4][4] = {
        {-hx, iy, hx, hy}, {-hx, -hy, hx, -iy}, {-hx, -iy, -ix, iy}, {ix, -iy, hx, iy}};
    for (const auto& q : quads) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (auto [x, y] : {std::pair{q[0], q[1]}, {q[2], q[1]}, {q[2], q[3]}, {q[0], q[3]}})
            mesh.vertices.push_back({{x, y, 0}, 0, 0, color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
    sortingOrder = 2;
    SetActive(false);
}

void PaiEffect::ShowAt(platform::Vec3 world) {
    platform::Affine inverse;
    if (Parent() && platform::TransformWorldMatrix(*Parent()).Inverse(inverse)) world = inverse.Apply(world);
    SetLocalPosition(world);
    SetLocalRotation({0, 0, 0});
    SetLocalScale({1, 1, 1});
    // Hidden and shown again, so that it starts from the beginning.
    SetActive(false);
    SetActive(true);
}

void PaiEffect::OnFrame() {
    time += GetRuntime() ? GetRuntime()->DeltaTime() : 0;
    const float phase = repeat ? time - std::floor(time) : std::min(time, 1.0f);
    const float grow = 1 + 0.25f * phase;
    SetLocalScale({grow, grow, 1});
    const float alpha = color_.a * (repeat ? 1 - 0.6f * phase : 1 - 0.3f * phase);
    for (auto& v : mesh.vertices) v.color.a = alpha;
}

}  // namespace morvane::mahjong
