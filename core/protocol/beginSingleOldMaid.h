#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Protocol.h"
#include "data/IJsonBasedObject.h"

namespace morvane::protocol {

// Starts an offline Old Maid match: spends the bet, registers the match under a transaction id and
// returns the four seats in seat order, the player's own being the one with playerId 0. A reply
// with fewer than four seats, or whose first four hold no seat with playerId 0, is refused, so no
// match is ever set up on a half-set table or without the player; seats after the fourth are kept in
// the list and not played.
class beginSingleOldMaid : public Protocol {
public:
    class MemberInfo : public IJsonBasedObject {
    public:
        MemberInfo() {}
        bool ParseJSON(const JSONObject& json) override;

        int32_t playerId = 0;
        int32_t cardId = 0;
        int32_t iconId = 0;
        int32_t iconLv = 0;
        int32_t syogoId = 0;
        int32_t syogoCnt = 0;
        int32_t playerRank = 0;
        int32_t userType = 0;
        std::string playerName;
        // The seat's deck bonus in percent; the reply gives tenths of a percent.
        float issuiRyoku = 0;
        int32_t shuffleItemCnt = 0;
        int32_t jokerGlassesItemCnt = 0;
        // The seat's cards as the Old Maid match state reads them.
        std::string deck;
    };

    beginSingleOldMaid() : Protocol("beginSingleOldMaid") {}
    // The deck bonus comes from the session.
    bool Create(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId, int32_t cardDeckId,
                bool isRetry);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    int64_t gameTransactionId = 0;
    bool timeBonusFlg = false;
    // From the reply's "seatList".
    std::vector<MemberInfo> memberInfoList;
    // The member who comments on the match.
    int32_t guideMemberId = 0;
    // The seat that starts.
    int32_t startPlayerIndex = 0;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
