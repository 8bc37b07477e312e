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

namespace morvane::babanuki {

// One glow stick held up on a seat's plate: its pictures take the colour of the glow-stick id, and a
// shake swings it once.
class FxCyalume : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // The animator's trigger of a shake.
    static constexpr const char* kShakeTrigger = "cyalume";

    // Scene values: the pictures to tint and the colours of ids 501 to 510, in that order.
    std::vector<platform::Image*> Objects;
    std::array<platform::Color, 10> colors{};
    platform::Animator* animator = nullptr;
    int32_t cyalumeId = 0;

    void Init();
    // Tints the pictures for cyalumeId and shows the stick; an id outside 501-510 hides it.
    void UpdateObjects();
    void Shake();
};

}  // namespace morvane::babanuki
