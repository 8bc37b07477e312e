/*
 * Declares a thinker that answers only the pon question and inherits refusals for the rest.
 */
#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Pons every pair.
class NakiThink_Toitoi : public NakiThink {
public:
    explicit NakiThink_Toitoi(Player* player_) : NakiThink(player_) {}
    bool IsPonWithHai(int haiId) override;
};

}  // namespace morvane::mahjong
