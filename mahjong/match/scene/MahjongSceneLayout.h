#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

class MahjongScene;

// Builds the "mahjong" scene under the root. The scene driver comes last, so every view exists when it
// starts.
MahjongScene* BuildMahjongScene(platform::SceneObject& root);

}  // namespace morvane
