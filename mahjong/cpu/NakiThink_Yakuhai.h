/*
 * Declares a thinker whose behaviour is tuned wholly by the numbers given to its constructor.
 */
#pragma once

#include "mahjong/cpu/NakiThink.h"

namespace morvane::mahjong {

// Value-tile pons by their own percents, and other calls after a value meld.
class NakiThink_Yakuhai : public NakiThink {
public:
    NakiThink_Yakuhai(Player* player_, int naki1Percent, int naki2Percent, int afterPonNakiPercent,
                      int maxFuro, int minDora)
        : NakiThink(player_),
          _naki1Percent(naki1Percent),
          _naki2Percent(naki2Percent),
          _afterPonNakiPercent(afterPonNakiPercent),
          _maxFuro(maxFuro),
          _minDora(minDora) {}
    bool IsPonWithHai(int haiId) override;
    std::optional<NakiPattern> IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns) override;

    // A draw equal to the percent still passes, so raising a percent makes calls more frequent.
    int _naki1Percent;
    int _naki2Percent;
    int _afterPonNakiPercent;
    // Reaching this count already blocks calls: 2 allows them with 0 or 1 melds.
    int _maxFuro;
    int _minDora;

private:
    bool DoraShort() const;
};

}  // namespace morvane::mahjong
