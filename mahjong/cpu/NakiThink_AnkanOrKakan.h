#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Keeps a closed or added kan the engine proposes when it does not hurt the hand.
class NakiThink_AnkanOrKakan : public NakiThink {
public:
    explicit NakiThink_AnkanOrKakan(Player* player_) : NakiThink(player_) {}
    bool IsAnkanOrKakan(int haiId) override;
};

}  // namespace morvane::mahjong
