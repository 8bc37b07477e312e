// Partial: the seats and the local seat only; filling it from the match-start replies comes with the match.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

// The start data of a mahjong match.
class StartGameInfo {
public:
    // One seat's start data.
    struct MemberInfo {
        std::string userId;
        int32_t userType = 0;
        int32_t oshiCardId = 0;
        int32_t oshiMemberId = 0;
        int32_t iconId = 0;
        int32_t syogoId = 0;
        int32_t syogoCnt = 0;
        int32_t playerRank = 0;
        std::string playerName;
        float issuiRyoku = 0;
        // Starting score.
        int32_t point = 0;
        float remainChoukoTime = 0;
    };

    // List position = seat index.
    std::vector<MemberInfo> memberInfoList;
    int32_t myPlayerIndex = 0;
    bool isBonusTime = false;
};

}  // namespace morvane
