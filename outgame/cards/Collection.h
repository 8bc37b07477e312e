#pragma once
// Partial: an empty screen that only shows and hides; the card lists, narrowing and decks come with its own
// screen.

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The card collection screen of the "menu" scene.
class Collection : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Show(bool active) { SetActive(active); }
};

}  // namespace morvane
