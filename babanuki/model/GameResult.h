#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "match/result/GameResultBase.h"

namespace morvane::babanuki {

// The end-of-match result of Old Maid: the shared part, the seats by place and the rank progress.
class GameResult : public GameResultBase {
public:
    struct PlayerRankInfo {
        int32_t playerRank = 0;
        int32_t exp = 0;
        int32_t maxExp = 0;
    };

    // Reads what it can and always succeeds.
    bool ParseJSON(const JSONObject& json) override;

    // The seat that took place 1, 2, 3 and 4.
    std::array<int32_t, 4> rankingIndex{};
    // Player rank and rank experience after the match, one entry per rank reached, in server order.
    std::vector<PlayerRankInfo> playerRankList;
};

}  // namespace morvane::babanuki
