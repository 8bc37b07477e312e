#pragma once

#include <memory>

#include "data/jigsawPuzzleInfo.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

class Jigsaw;

// A developer's driver of the jigsaw popup: from its first frame it shows one made-up completed puzzle of
// a random card after another (about 70 % of the pieces new, the interim rewards the old pieces have not
// reached yet, and the card as the completion reward), until its scene ends.
class JigsawTest : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    Jigsaw* jigsaw = nullptr;

    // The made-up record for a card: every piece held, each new when its draw (0-99) is below 70.
    static std::shared_ptr<jigsawPuzzleInfo> MakePuzzle(int memberId, int cardId, const int (&draws)[30]);

protected:
    void OnFirstFrame() override;

private:
    platform::Routine Demonstrate();
    // Shows the next made-up puzzle; false when the popup could not show it.
    bool ShowNext();
    bool finished_ = false;
};

}  // namespace morvane
