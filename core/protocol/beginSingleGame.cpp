/*
 * Builds the request that opens a mahjong match and reads its seats from the reply. Create joins
 * the caller's arguments with the deck id and bonus held in GameData, so _userData must be set
 * before it is called. Parse fills the members as it goes, so after a false result they may hold
 * part of a reply.
 */
#include "core/protocol/beginSingleGame.h"

#include "core/GameData.h"
#include "core/protocol/ReplyFields.h"
#include "data/RecordFields.h"

namespace morvane::protocol {

bool beginSingleGame::Seat::ParseJSON(const JSONObject& json) {
    playerId = json.GetInt("playerId", 0);
    cardId = json.GetInt("cardId", 0);
    iconId = json.GetInt("iconId", 0);
    syogoId = json.GetInt("syogoId", 0);
    syogoCnt = json.GetInt("syogoCnt", 0);
    userType = json.GetInt("userType", 0);
    playerRank = json.GetInt("playerRank", 0);
    playerName = json.GetString("playerName", "");
    point = json.GetInt("point", 0);
    // Dividing as float keeps the tenth: 125 in the reply becomes 12.5.
    issuiRyoku = static_cast<float>(json.GetInt("issuiRyoku", 0)) / 10.0f;
    return true;
}

bool beginSingleGame::Create(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId,
                             bool isRetry) {
    const GameData& game = GameData::Instance();
    return Protocol::Create() && joRequest->AddField("heartCnt", heartCnt) &&
           joRequest->AddField("coinUpTicketId", coinUpTicketId) &&
           joRequest->AddField("cardExpUpTicketId", cardExpUpTicketId) &&
           joRequest->AddField("cardDeckId", game._userData->cardDeckId) &&
           joRequest->AddField("isRetry", isRetry) && joRequest->AddField("issuiryoku", game.totalPctg) &&
           joRequest->AddField("tsumikomiId", int32_t{0}) && joRequest->AddField("seatIndex", int32_t{0});
}

bool beginSingleGame::Parse(std::unique_ptr<JSONObject> reply) {
    // The base class takes the reply first, since joResult is read right after it.
    if (!Protocol::Parse(std::move(reply))) return false;
    gameTransactionId = joResult->GetLong("gameTransactionId", 0);
    timeBonusFlg = joResult->GetBool("timeBonusFlg", false);
    const JSONObject* seats = joResult->GetField("seatList");
    // A reply without the key stops here; a list that is too short is refused by HasMatchSeats.
    if (!seats) return false;
    seatList = RecordFields::Records<Seat>(seats);
    return ReplyFields::HasMatchSeats(seatList);
}

}  // namespace morvane::protocol
