#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Protocol.h"
#include "data/IJsonBasedObject.h"

namespace morvane::protocol {

// Starts an offline mahjong match: spends the bet, registers the match under a transaction id and
// returns the four seats in seat order, the player's own being the one with playerId 0. A reply
// with fewer than four seats, or whose first four hold no seat with playerId 0, is refused, so no
// match is ever set up on a half-set table or without the player; seats after the fourth are kept in
// the list and not played.
class beginSingleGame : public Protocol {
public:
    class Seat : public IJsonBasedObject {
    public:
        Seat() {}
        bool ParseJSON(const JSONObject& json) override;

        int32_t playerId = 0;
        // The idol card shown for the seat.
        int32_t cardId = 0;
        int32_t syogoId = 0;
        int32_t syogoCnt = 0;
        int32_t iconId = 0;
        // Starting points.
        int32_t point = 0;
        int32_t playerRank = 0;
        std::string playerName;
        int32_t userType = 0;
        // The seat's deck bonus in percent; the reply gives tenths of a percent.
        float issuiRyoku = 0;
    };

    beginSingleGame() : Protocol("beginSingleGame") {}
    // The deck and the deck bonus come from the session.
    bool Create(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId, bool isRetry);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    int64_t gameTransactionId = 0;
    // A bonus time is running.
    bool timeBonusFlg = false;
    std::vector<Seat> seatList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
