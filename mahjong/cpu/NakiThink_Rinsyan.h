#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Takes every kan of a ready hand, for the replacement-tile win.
class NakiThink_Rinsyan : public NakiThink {
public:
    explicit NakiThink_Rinsyan(Player* player_) : NakiThink(player_) {}
    bool IsMinkanWithHai(int) override { return CalcSyanten() == 0; }
    bool IsAnkanOrKakan(int) override { return CalcSyanten() == 0; }
};

}  // namespace morvane::mahjong
