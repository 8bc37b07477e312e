#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Pons value tiles that lower the shanten; other pons and chis only once the hand has a value-tile meld
// or triplet, with at most one meld, on a 51-in-100 draw.
class NakiThink_Yakuhai_Ronri : public NakiThink {
public:
    explicit NakiThink_Yakuhai_Ronri(Player* player_) : NakiThink(player_) {}
    bool IsPonWithHai(int haiId) override;
    std::optional<NakiPattern> IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns) override;

private:
    // The tests before the draw, then the draw itself (made only when the tests pass).
    bool AfterYakuhaiDraw() const;
};

}  // namespace morvane::mahjong
