#pragma once
// Partial: an empty screen that only shows and hides; the goods, their prices and the exchange tabs come with
// its own screen.

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The exchange screen of the "menu" scene; it opens on one of its exchange types.
class Exchange : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // The exchange type the screen opened on.
    int exchangeType = 0;

    void Show(bool active, int type) {
        if (active) exchangeType = type;
        SetActive(active);
    }
};

}  // namespace morvane
