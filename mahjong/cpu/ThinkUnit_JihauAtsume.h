/*
 * Scores an honour tile at a flat 1000, ignoring the plan, the tile and the discard flag.
 */
#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Keeps honours.
class ThinkUnit_JihauAtsume : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_JihauAtsume(Player* player_) : SutehaiThinkUnit(player_) {}
    int jihaiPriority(bool, int, bool) override { return 1000; }
};

}  // namespace morvane::mahjong
