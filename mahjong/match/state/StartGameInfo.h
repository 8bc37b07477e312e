#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane::protocol {
class beginSingleGame;
}

namespace morvane::mahjong {
class NoticeMatchingComplete;
}

namespace morvane {

// The start data of a mahjong match: the four seats, the local seat, bonus time and stamps.
class StartGameInfo {
public:
    // One seat's start data.
    struct MemberInfo {
        // Empty offline; the player's encrypted user id online.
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

    // From the single-play start reply; the local seat is the one of player id 0.
    bool InitSinglePlay(const protocol::beginSingleGame& reply);
    // From the online matching; the local seat is the one whose user id is the player's encrypted id.
    bool InitMultiPlay(const mahjong::NoticeMatchingComplete& notice);

    // List position = seat index.
    std::vector<MemberInfo> memberInfoList;
    int32_t myPlayerIndex = 0;
    bool isBonusTime = false;
    std::vector<int32_t> shutampList;

private:
    // The member of the player's home card, 0 when there is none.
    static int32_t HomeMemberId();
    void FillMembersFromCards();
};

}  // namespace morvane
