#pragma once

#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

// The local human seat: it runs the computer players' decisions without acting (dontAction), so the match
// screen can show the guide's discard, riichi and call hints, and tells the scene that its turn has come.
class MyPlayer : public Player {
public:
    MyPlayer(int index, SeatActions* inputManager);
    void TebanThink(GameController* controller, bool sutehaiOnly) override;
    bool FuroThink(GameController* controller) override;
};

}  // namespace morvane::mahjong
