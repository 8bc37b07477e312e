#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Chis in a suit the hand is flushing.
class NakiThink_Somete : public NakiThink {
public:
    explicit NakiThink_Somete(Player* player_) : NakiThink(player_) {}
    void SetUp() override { isManzuSomete = isPinzuSomete = isSouzuSomete = false; }
    std::optional<NakiPattern> IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns) override;

    bool isManzuSomete = false;
    bool isPinzuSomete = false;
    bool isSouzuSomete = false;
};

}  // namespace morvane::mahjong
