#pragma once

#include <functional>

#include "data/cardLevelUpInfoList.h"

namespace morvane {

// What the staged result screens ask of the post-match deck panel of the card screens: the panel is built
// there and reached through this interface, so the match framework does not include the screens.
class CardDeckResultPanel {
public:
    virtual ~CardDeckResultPanel() = default;
    // One cell per card of the current deck that has level-up information.
    virtual void SetData(const cardLevelUpInfoList& levelUps) = 0;
    // Runs every cell's experience animation; onFinish once all have ended (at once when there is none).
    virtual void ExpUp(std::function<void()> onFinish) = 0;
    // Switches the cell of that card to its evolved card.
    virtual void Evolution(const cardLevelUpInfo& info) = 0;
};

}  // namespace morvane
