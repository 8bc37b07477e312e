#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Plays for seven pairs, reading the wall for the tiles the seat will draw.
class ThinkUnit_NicoNico : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_NicoNico(Player* player_) : SutehaiThinkUnit(player_) {}
    int doraPriority(bool, int) override { return 6; }
    int jihaiPriority(bool, int, bool) override { return 3; }
    int suhaiPriority(bool kuitan, int haiId) override;
    int nokorihaiPriority(bool kuitan, int haiId, int remainCount) override;
    int syojihaiPriority(bool kuitan, int haiId, int haiCount) override;
};

}  // namespace morvane::mahjong
