#pragma once

#include <memory>

#include "babanuki/views/TrumpCard.h"
#include "platform/runtime/SceneObject.h"

namespace morvane::babanuki {

class BabanukiScene;

// Builds the "babanuki" scene under the root: the table camera, the card table with its four hands, the
// field and the cover, and the interface canvas with the seat plates, the guide window, the timer, the
// table controls, the roulettes, the cut-ins, the popups, the busy overlay and the transition. The scene
// driver comes last, so every view exists when it starts.
BabanukiScene* BuildBabanukiScene(platform::SceneObject& root,
                                  std::shared_ptr<const TrumpCard::Pictures> pictures);

}  // namespace morvane::babanuki
