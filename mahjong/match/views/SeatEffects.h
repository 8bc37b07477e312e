#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {
struct Sprite;
}

namespace morvane::mahjong {

class FxCyalume;
class FxShutamp;

// The stamps and glow sticks of the four seats, each beside its side of the table, by relative seat (0
// the local seat, 1 right, 2 across, 3 left): a stamp shows in the seat's bubble for a while, and a wave
// holds up the seat's lit sticks, fanned by how many.
class SeatEffects : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr int kCyalumes = 5;
    // How long a stamp stays up, in seconds.
    static constexpr float kShutampSeconds = 3;

    // Builds the bubbles and the sticks under this node, all hidden.
    void Build();
    void ShowShutamp(int seat, std::shared_ptr<platform::Sprite> picture);
    // The first five ids are held up and waved; the seat's other slots are emptied.
    void ShakeCyalume(int seat, const std::vector<int>& cyalumeIds);
    void Clear();

    std::array<FxShutamp*, 4> shutamps{};
    std::array<std::array<FxCyalume*, kCyalumes>, 4> cyalumes{};

protected:
    void OnFrame() override;

private:
    std::array<float, 4> shutampTimers_{};
};

}  // namespace morvane::mahjong
