#pragma once

#include <array>
#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/runtime/SceneObject.h"

namespace morvane::mahjong {

// The flat shadows of the table's tiles: each frame it hands the shadow material the matrix that
// projects a world point along the light onto the receiving plane, and the shadow's colour.
class PaiShadow : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // The planar projection (P . L) I - L P^T, P the plane (normal, distance) scaled to unit length in four
    // components (zero when it has none) and L the light (w = 0 for a light from a direction); row major.
    // A point X (w = 1) maps to a point on the plane P . X = 0 after the division by w.
    static std::array<float, 16> Matrix(const std::array<float, 4>& plane, const std::array<float, 4>& light);

    std::shared_ptr<platform::Material> material;
    platform::Color color{0, 0, 0, 0.25f};
    std::array<float, 4> posLight{0, 0, 1, 0};
    std::array<float, 4> plane{0, 0, 1, 0.5f};

protected:
    void OnFrame() override;
};

}  // namespace morvane::mahjong
