#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// With the open-tanyao plan: keeps dora, throws honours and terminals.
class ThinkUnit_Kuitan : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_Kuitan(Player* player_) : SutehaiThinkUnit(player_) {}
    int doraPriority(bool kuitan, int) override { return kuitan ? 10 : 0; }
    int jihaiPriority(bool kuitan, int, bool) override { return kuitan ? -100 : 0; }
    int suhaiPriority(bool kuitan, int haiId) override;
};

}  // namespace morvane::mahjong
