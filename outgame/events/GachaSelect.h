#pragma once
// Partial: an empty screen that only shows and hides; the gacha lines and their draw buttons come with its
// own screen.

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The gacha selection screen of the "menu" scene.
class GachaSelect : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Show(bool active) { SetActive(active); }
};

}  // namespace morvane
