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

namespace morvane {

// One glow stick held up on a seat's plate, the same in both games: its pictures take the colour of the
// glow-stick id, and a shake swings it once.
class FxCyalumeBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // The animator's trigger of a shake.
    static constexpr const char* kShakeTrigger = "cyalume";

    // Scene values: the pictures to tint, the colours of ids 501 to 510 in that order, the animator.
    std::vector<platform::Image*> Objects;
    std::array<platform::Color, 10> colors{};
    platform::Animator* animator = nullptr;
    int32_t cyalumeId = 0;

    // No stick, hidden.
    void Init();
    // Tints the pictures (keeping their own opacity) and shows the stick for ids 501-510, else hides it.
    void UpdateObjects();
    // Swings a held stick; without a stick nothing moves.
    void Shake();
};

}  // namespace morvane
