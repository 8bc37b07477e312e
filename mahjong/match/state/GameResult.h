#pragma once

#include <cstdint>
#include <vector>

#include "match/result/GameResultBase.h"

namespace morvane::mahjong {

// The mahjong end-of-match result: the common result, the final ranking of the four seats with their
// points, and every player's rank progress.
class GameResult : public GameResultBase {
public:
    struct PlayerRankInfo {
        int32_t playerRank = 0;
        int32_t exp = 0;
        int32_t maxExp = 0;
    };

    // The common result first, then the ranking: a missing point is the current score of the seat read
    // for that place. Answers true.
    bool ParseJSON(const JSONObject& json) override;

    // In final rank order, first place first.
    int32_t seatIndexes[4] = {0, 0, 0, 0};
    int32_t points[4] = {0, 0, 0, 0};
    std::vector<PlayerRankInfo> playerRankList;
};

}  // namespace morvane::mahjong
