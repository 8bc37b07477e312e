#pragma once

#include "mahjong/rules/SeatActions.h"

namespace morvane::mahjong {
class GameController;
}

namespace morvane {

// The seat-action interface of a mahjong seat: every action of a seat (draw, discard, riichi, call, kan,
// win, pass, nine-terminals draw, North extraction, next hand) goes through it, whatever its source; the
// seats know it as the rules' SeatActions. Offline it is LocalInputManager; online the match client's
// routing.
class InputManager : public mahjong::SeatActions {
public:
    mahjong::GameController* GetGameController() const { return gameController; }

    mahjong::GameController* gameController = nullptr;
};

}  // namespace morvane
