#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mahjong/match/input/InputManager.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/Player.h"

namespace morvane {

// The offline seat-action routing: applies every action to the round controller at once and arbitrates
// the computer seats' wins and calls. A computer seat's win on the open tile beats any call and the next
// draw; after a pass the computer seats may call in seat order. Stateless between calls.
//
// The seats act only on what the table allows, so an action the round controller refuses is a fault of its
// caller: it goes to the refusal handler (self-play and tests fail on it); without one, debug builds stop
// and release builds drop the action.
class LocalInputManager : public InputManager {
public:
    using RefusalHandler = std::function<void(const std::string& what)>;

    void Init(mahjong::GameController* controller) { gameController = controller; }
    void SetRefusalHandler(RefusalHandler handler) { onRefusal_ = std::move(handler); }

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
    // The local seat's ron, together with every computer seat that wins on the same tile.
    void Ron(int who) override;
    // The local seat passes on the last discard or kan, or has nothing to decide.
    void FuroCancel(int who) override;
    void NextTaikyoku() override;
    void Do99(int who) override;
    void Nukidora(int who) override;

    // Whether some computer seat wins on the open tile; unless checkOnly, their wins are settled.
    bool IsCpuRon(bool checkOnly);
    // The computer seats that may win on the open tile, in seat order.
    std::vector<int> RonCpuIndexList() const;
    // Settles the wins of one to three seats on the open tile; any other count settles nothing.
    void RonInternal(const std::vector<int>& seats);

private:
    // True when accepted; a refusal goes to the handler.
    bool Check(bool accepted, const char* action, int who);
    mahjong::FieldData& Field() const;
    // Only the local seat is ever offered a reaction by the match scene.
    mahjong::GameController::SeatList LocalOnly() const;
    static bool InSeatAndSlot(int who, int index) {
        return who >= 0 && who <= 3 && index >= 0 && index <= 13;
    }

    RefusalHandler onRefusal_;
};

}  // namespace morvane
