#pragma once

namespace morvane::mahjong {

// Every action a seat can take (draw, discard, riichi, call, kan, win, pass, nine-terminals draw, North
// extraction, next hand), as the seats' decisions hand them on. The match layer's seat-action routing
// implements it (InputManager: offline LocalInputManager, online the match client's routing), so the seats
// act without knowing where their actions go.
class SeatActions {
public:
    virtual ~SeatActions() = default;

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
};

}  // namespace morvane::mahjong
