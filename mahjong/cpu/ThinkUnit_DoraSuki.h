/*
 * Gives a flat 50 to a dora it is asked about, whatever the plan or tile.
 */
#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Keeps dora.
class ThinkUnit_DoraSuki : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_DoraSuki(Player* player_) : SutehaiThinkUnit(player_) {}
    int doraPriority(bool, int) override { return 50; }
};

}  // namespace morvane::mahjong
