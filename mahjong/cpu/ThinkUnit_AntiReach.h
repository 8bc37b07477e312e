#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Prefers the genbutsu and suji of seats in riichi, under its condition (round, dealer or not).
class ThinkUnit_AntiReach : public SutehaiThinkUnit {
public:
    // Always applies.
    explicit ThinkUnit_AntiReach(Player* player_);
    // A true argument turns that condition off.
    ThinkUnit_AntiReach(Player* player_, bool tonba_, bool nanba_, bool myOya_, bool notOya_);
    void initWithIndex(bool tonba_, bool nanba_, bool myOya_, bool notOya_);

    int basePriority(bool kuitan, int haiIndex, bool isDefault) override;

    bool tonba = true;
    bool nanba = true;
    bool myOya = true;
    bool notOya = true;
};

}  // namespace morvane::mahjong
