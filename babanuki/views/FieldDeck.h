#pragma once

#include <cstdint>
#include <vector>

#include "babanuki/views/CardMath.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneObject.h"

namespace morvane::babanuki {

class DeckView;
class TrumpCard;

// The discard field: every thrown pair lies as a small fan near the seat that threw it, with a little
// random jitter; each new pair lies lower than the one before, and every pair on the field is darkened.
class FieldDeck : public platform::SceneObject {
public:
    struct TrumpGroup {
        std::vector<TrumpCard*> cardList;
        Vec3 position;
        float rotation = 0;
    };
    // The turn of a pair by the thrower's position, before the jitter.
    static constexpr float seatDeg[4] = {0, -80, 180, 80};
    static constexpr float kPairAngle = 40.8f;
    // The radius of a pair's fan: 0.05 / (2 pi) x (360 / 40.8).
    static constexpr float kPairRadius = 0.07021541f;

    using SceneObject::SceneObject;

    void DropCard(int32_t seatPosition, const std::vector<TrumpCard*>& cards, bool immidiate);
    // Lays out the pairs of the match state's pair history at once (a rejoin).
    void Refresh();
    bool isBusy() const { return false; }

    DeckView* deckView = nullptr;
    std::vector<TrumpGroup> fieldGroup;
    platform::Random random{0x7ab1e};
};

}  // namespace morvane::babanuki
