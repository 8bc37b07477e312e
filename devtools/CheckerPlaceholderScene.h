#pragma once

#include <string>

#include "platform/runtime/SceneObject.h"

namespace morvane {

// A developer scene the check scenes lead to that shows nothing of its own yet ("Checker_voice",
// "Checker_card", "menu_cardCheck"): its name and the way back to the out-game checker, so that a tap on
// its button never leaves the transition mask closed.
class CheckerPlaceholderScene : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the scene of that name.
    static void BuildScene(platform::SceneObject& root, const std::string& name);

    void OnBack();

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
