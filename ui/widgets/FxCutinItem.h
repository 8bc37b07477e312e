#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// The small cut-in picture of an effect: shown anew (its animation restarted) with a member picture,
// for waitTime seconds that the caller waits before going on.
class FxCutinItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::SpriteRenderer* spriteMember = nullptr;
    float waitTime = 1;

    float Show(std::shared_ptr<platform::Sprite> sprite);
    void Hide() { SetActive(false); }
};

}  // namespace morvane
