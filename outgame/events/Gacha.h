#pragma once
// Partial: lists what was drawn and returns to the menu; the prize tiles, their opening and the get
// popups come with the gacha draw scene.

#include "platform/runtime/SceneObject.h"

namespace platform {
class Text;
}

namespace morvane {

// The driver of the scene "gacha": shows the result of the last draw, which waits in GameData.
class Gacha : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the scene "gacha".
    static void BuildScene(platform::SceneObject& root);

    // Scene data.
    platform::Text* txtPrizes = nullptr;

    // Back to the menu, which opens the screen GameData::selectScene names.
    void OnClose();

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
