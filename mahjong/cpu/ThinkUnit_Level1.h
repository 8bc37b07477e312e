#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Throws what the engine proposed.
class ThinkUnit_Level1 : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_Level1(Player* player_) : SutehaiThinkUnit(player_) {}
    int basePriority(bool, int, bool isDefault) override { return isDefault ? -1000 : 0; }
};

}  // namespace morvane::mahjong
