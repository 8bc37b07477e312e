#pragma once

#include "platform/render/Color.h"
#include "platform/render/MeshObject.h"

namespace morvane::mahjong {

// A flat mark over a tile of the table that pulses while shown: the glow of a win on a tile and the mark
// of the tile open to a call. Showing it again restarts its pulse.
class PaiEffect : public platform::MeshObject {
public:
    using MeshObject::MeshObject;

    // A ring of the size around its centre in the colour; pulses once a second, or grows once and stays.
    void Setup(platform::Vec2 size, platform::Color color, bool repeat);
    // Places the mark at a point of the world, upright towards the camera, and restarts it.
    void ShowAt(platform::Vec3 world);

    float time = 0;
    bool repeat = true;

protected:
    void OnShown() override { time = 0; }
    void OnFrame() override;

private:
    platform::Color color_;
};

}  // namespace morvane::mahjong
