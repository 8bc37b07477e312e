#pragma once

#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

// A computer seat of offline play: it decides and acts through its InputManager.
class NpcPlayer : public Player {
public:
    // Draws the seat's riichi temperament (60, 45 or 30 percent), kept for the whole match.
    NpcPlayer(int index, SeatActions* inputManager);
    void TebanThink(GameController* controller, bool sutehaiOnly) override;
    bool FuroThink(GameController* controller) override;
};

}  // namespace morvane::mahjong
