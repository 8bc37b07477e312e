#pragma once

#include "mahjong/rules/SeatActions.h"

namespace morvane::mahjong::test {

// Seat actions that go nowhere, for tables driven from outside (tests, benchmarks): a seat's decision is
// made, not carried out.
class SilentSeatActions : public SeatActions {
public:
    void Tsumohai(int) override {}
    void RinsyanTsumo(int) override {}
    void Sutehai(int, int) override {}
    void Reach(int, int) override {}
    void Chi(int, int, int) override {}
    void Pon(int) override {}
    void Ankan(int, int) override {}
    void Kakan(int, int) override {}
    void Minkan(int) override {}
    void Hoora(int) override {}
    void Ron(int) override {}
    void FuroCancel(int) override {}
    void NextTaikyoku() override {}
    void Do99(int) override {}
    void Nukidora(int) override {}
};

}  // namespace morvane::mahjong::test
