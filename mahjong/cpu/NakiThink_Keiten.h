#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Late in the hand, calls that make the hand ready (for the tenpai payments of a drawn hand).
class NakiThink_Keiten : public NakiThink {
public:
    explicit NakiThink_Keiten(Player* player_, int maxFuro_ = 3) : NakiThink(player_), maxFuro(maxFuro_) {}
    bool IsPonWithHai(int haiId) override;
    std::optional<NakiPattern> IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns) override;

    int maxFuro;
};

}  // namespace morvane::mahjong
