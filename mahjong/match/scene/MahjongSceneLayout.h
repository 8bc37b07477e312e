#pragma once

#include "mahjong/match/views/TilePictures.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

class MahjongScene;

// Builds the "mahjong" scene under the root: the table canvas with the ponds, hands and melds, the
// centre plate and the command buttons, then the popups, the busy overlay and the transition, and last
// the scene driver.
MahjongScene* BuildMahjongScene(platform::SceneObject& root, mahjong::TilePictures pictures);

}  // namespace morvane
