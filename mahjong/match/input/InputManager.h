#pragma once

namespace morvane::mahjong {
class GameController;
}

namespace morvane {

// The seat-action interface of a mahjong seat: every action of a seat (draw, discard, riichi, call, kan,
// win, pass, nine-terminals draw, North extraction, next hand) goes through it, whatever its source.
// Offline it is LocalInputManager; online the match client's routing.
class InputManager {
public:
    virtual ~InputManager() = default;

    mahjong::GameController* GetGameController() const { return gameController; }

    virtual void Tsumohai(int who) = 0;
    virtual void RinsyanTsumo(int who) = 0;
    virtual void Sutehai(int who, int index) = 0;
    virtual void Reach(int who, int index) = 0;
    virtual void Chi(int who, int index1, int index2) = 0;
    virtual void Pon(int who) = 0;
    virtual void Ankan(int who, int haiId) = 0;
    virtual void Kakan(int who, int haiId) = 0;
    virtual void Minkan(int who) = 0;
    virtual void Hoora(int who) = 0;
    virtual void Ron(int who) = 0;
    virtual void FuroCancel(int who) = 0;
    virtual void NextTaikyoku() = 0;
    virtual void Do99(int who) = 0;
    virtual void Nukidora(int who) = 0;

    mahjong::GameController* gameController = nullptr;
};

}  // namespace morvane
