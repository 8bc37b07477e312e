#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Plays for a flush in every suit that already fills most of the hand.
class ThinkUnit_Somete : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_Somete(Player* player_) : SutehaiThinkUnit(player_) {}
    void setUp() override;
    void onTeban() override;
    int suhaiPriority(bool kuitan, int haiId) override;
    int jihaiPriority(bool, int, bool) override { return 1; }
    int syojihaiPriority(bool kuitan, int haiId, int haiCount) override;

    bool manzuSomete = false;
    bool pinzuSomete = false;
    bool souzuSomete = false;
};

}  // namespace morvane::mahjong
