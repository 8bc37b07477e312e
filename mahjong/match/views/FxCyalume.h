#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace morvane::mahjong {

// One glow-stick slot of a seat's plate: its pictures take the colour of the glow stick, and a shake
// waves it once.
class FxCyalume : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr const char* kShakeTrigger = "cyalume";

    // Scene values: the pictures to tint, the colours of ids 501 to 510 in order, the animator.
    std::vector<platform::Image*> Objects;
    std::array<platform::Color, 10> colors{};
    platform::Animator* animator = nullptr;
    int32_t cyalumeId = 0;

    // No stick, hidden.
    void Init();
    // Shows the stick of that id; 0 and ids without a colour hide the slot.
    void SetType(int32_t id);
    void Shake();
    // Tints the pictures (keeping their own opacity) and shows the slot for ids 501-510, else hides it.
    void UpdateObjects();
};

}  // namespace morvane::mahjong
