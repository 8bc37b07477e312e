#pragma once
// Partial: an empty screen that only shows and hides; the catalogue and its notices come with its own screen.

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The shop catalogue screen of the "menu" scene.
class Shop : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Show(bool active) { SetActive(active); }
};

}  // namespace morvane
