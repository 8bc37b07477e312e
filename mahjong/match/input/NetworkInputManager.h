#pragma once

#include "mahjong/match/input/InputManager.h"

namespace morvane {

class MahjongScene;

// The seat actions of an online match: an action stops the move timer, the few that the local client
// may apply by itself (discard, riichi, closed and added kan, North extraction) go to the round
// controller at once, and every action is sent to the match server, whose notices then drive the table.
// A win is evaluated here and reported; calls, wins and draws take effect when their notice arrives.
class NetworkInputManager : public InputManager {
public:
    void Init(mahjong::GameController* controller, MahjongScene* matchScene);

    void Tsumohai(int who) override;
    void RinsyanTsumo(int who) override;
    void Sutehai(int who, int index) override;
    void Reach(int who, int index) override;
    void Chi(int who, int index1, int index2) override;
    void Pon(int who) override;
    void Ankan(int who, int haiId) override;
    void Kakan(int who, int haiId) override;
    void Minkan(int who) override;
    void Hoora(int who) override;
    void Ron(int who) override;
    void FuroCancel(int who) override;
    void NextTaikyoku() override;
    void Do99(int who) override;
    void Nukidora(int who) override;

    MahjongScene* scene = nullptr;

private:
    void StopTimer();
    // The time bank of a seat (the local seat's for a pass), in seconds.
    float TimeBank(int who) const;
    static bool IsDiscard(int who, int index) { return who >= 0 && who < 4 && index >= 0 && index <= 13; }
};

}  // namespace morvane
