#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Plays for all triplets, reading the wall for the tiles the seat will draw.
class ThinkUnit_Toitoi : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_Toitoi(Player* player_) : SutehaiThinkUnit(player_) {}
    int doraPriority(bool, int) override { return 6; }
    int suhaiPriority(bool kuitan, int haiId) override;
    int nokorihaiPriority(bool kuitan, int haiId, int remainCount) override;
    int syojihaiPriority(bool kuitan, int haiId, int haiCount) override;
};

}  // namespace morvane::mahjong
