#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Open-tanyao calls of simples, on a draw against its percent.
class NakiThink_Kuitan : public NakiThink {
public:
    // kanchanOnly is carried and changes no decision.
    NakiThink_Kuitan(Player* player_, int kuitanChuchanpaiCount, int percent, int minDora, int maxFuro,
                     bool kanchanOnly)
        : NakiThink(player_),
          _percent(percent),
          _kuitanChuchanpaiCount(kuitanChuchanpaiCount),
          _minDora(minDora),
          _maxFuro(maxFuro),
          _kanchanOnly(kanchanOnly) {}
    bool IsPonWithHai(int haiId) override;
    std::optional<NakiPattern> IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns) override;

    int _percent;
    int _kuitanChuchanpaiCount;
    int _minDora;
    int _maxFuro;
    bool _kanchanOnly;

private:
    bool Plan();
};

}  // namespace morvane::mahjong
