#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Pons and chis towards dora: value-tile pons of a dora, and with its open-tanyao switch simples.
class NakiThink_Dora : public NakiThink {
public:
    NakiThink_Dora(Player* player_, int percent_, bool kuitan_)
        : NakiThink(player_), percent(percent_), kuitan(kuitan_) {}
    bool IsPonWithHai(int haiId) override;
    std::optional<NakiPattern> IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns) override;

    int percent;
    bool kuitan;
};

}  // namespace morvane::mahjong
