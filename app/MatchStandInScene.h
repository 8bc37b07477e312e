#pragma once
// Partial: a stand-in for a match scene that only names its game and returns home; the table, its
// views and the match's end come with the match scenes.

#include <string>

#include "platform/runtime/SceneObject.h"

namespace zep52 {

// The match scene of a game whose table is not built yet.
class MatchStandInScene : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static void BuildScene(platform::SceneObject& root, const std::string& game);

    // Back to the home screen.
    void OnClose();

protected:
    void OnFirstFrame() override;
};

}  // namespace zep52
