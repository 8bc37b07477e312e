#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"
#include "mahjong/rules/MJArray.h"

namespace morvane::mahjong {

// Steers the discards to thirteen orphans while the plan is on (the seat's forceKokushi), keeping every
// single terminal and honour.
class ThinkUnit_Kokushi : public SutehaiThinkUnit {
public:
    ThinkUnit_Kokushi(Player* player_, int minYaochuhaiCount_, bool always_ = false)
        : SutehaiThinkUnit(player_), minYaochuhaiCount(minYaochuhaiCount_), always(always_) {}

    void onTeban() override;
    int jihaiPriority(bool kuitan, int haiId, bool sutehaiOnly) override;
    int suhaiPriority(bool kuitan, int haiId) override;

    static const MJArray<int, 13> kokushiHaiIdList;
    int minYaochuhaiCount;
    bool always;

private:
    int KeepPriority(bool kuitan, int haiId) const;
};

}  // namespace morvane::mahjong
