#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/MeshObject.h"

namespace morvane::mahjong {

// A flat mark over a tile of the table that pulses while shown: the glow of a win on a tile and the mark
// of the tile open to a call. Showing it again restarts its pulse.
class PaiEffect : public platform::MeshObject {
public:
    using MeshObject::MeshObject;

    // A ring of the size around its centre in the colour; pulses once a second, or grows once and stays.
    // A strong one (a win of mangan or more) also glows inside and casts a halo.
    void Setup(platform::Vec2 size, platform::Color color, bool repeat, bool strong = false);
    // Places the mark at a point of the world and restarts it. It lies in its parent's plane, or with
    // upright in the world's own plane, facing the camera whatever its parent's turn.
    void ShowAt(platform::Vec3 world, bool upright = false);

    float time = 0;
    bool repeat = true;

protected:
    void OnShown() override { time = 0; }
    void OnFrame() override;

private:
    platform::Color color_;
    // The mark's vertices in its own plane, and their opacity at full strength.
    std::vector<platform::Vec3> shape_;
    std::vector<float> alpha_;
};

}  // namespace morvane::mahjong
