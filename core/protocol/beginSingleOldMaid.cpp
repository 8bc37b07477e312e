/*
 * Builds the request that opens an Old Maid match and reads the seats, the guide and the starting
 * seat from the reply. The caller passes the deck id, while the deck bonus is taken from GameData
 * at the moment Create runs. The seat check comes last in Parse, so the other members are already
 * set when it refuses a reply.
 */
#include "core/protocol/beginSingleOldMaid.h"

#include "core/GameData.h"
#include "core/protocol/ReplyFields.h"
#include "data/RecordFields.h"

namespace morvane::protocol {

bool beginSingleOldMaid::MemberInfo::ParseJSON(const JSONObject& json) {
    playerId = json.GetInt("playerId", 0);
    cardId = json.GetInt("cardId", 0);
    iconId = json.GetInt("iconId", 0);
    iconLv = json.GetInt("iconLv", 0);
    syogoId = json.GetInt("syogoId", 0);
    syogoCnt = json.GetInt("syogoCnt", 0);
    userType = json.GetInt("userType", 0);
    playerRank = json.GetInt("playerRank", 0);
    playerName = json.GetString("playerName", "");
    // Tenths to percent: 305 becomes 30.5, where an integer division would give 30.
    issuiRyoku = static_cast<float>(json.GetInt("issuiRyoku", 0)) / 10.0f;
    shuffleItemCnt = json.GetInt("shuffleItemCnt", 0);
    jokerGlassesItemCnt = json.GetInt("jokerGlassesItemCnt", 0);
    deck = json.GetString("deck", "");
    return true;
}

bool beginSingleOldMaid::Create(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId,
                                int32_t cardDeckId, bool isRetry) {
    return Protocol::Create() && joRequest->AddField("heartCnt", heartCnt) &&
           joRequest->AddField("coinUpTicketId", coinUpTicketId) &&
           joRequest->AddField("cardExpUpTicketId", cardExpUpTicketId) &&
           joRequest->AddField("cardDeckId", cardDeckId) && joRequest->AddField("isRetry", isRetry) &&
           joRequest->AddField("issuiryoku", GameData::Instance().totalPctg) &&
           joRequest->AddField("tsumikomiId", int32_t{0}) && joRequest->AddField("seatIndex", int32_t{0});
}

bool beginSingleOldMaid::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    gameTransactionId = joResult->GetLong("gameTransactionId", 0);
    timeBonusFlg = joResult->GetBool("timeBonusFlg", false);
    guideMemberId = joResult->GetInt("guideMemberId", 0);
    // When the key is absent this reads as 0, the same as a reply naming index 0.
    startPlayerIndex = joResult->GetInt("startPlayerIndex", 0);
    const JSONObject* seats = joResult->GetField("seatList");
    if (!seats) return false;
    memberInfoList = RecordFields::Records<MemberInfo>(seats);
    // Player ids 3, 5, 0, 7 pass; 3, 5, 7, 9, 0 fail, as the 0 is in the fifth seat.
    return ReplyFields::HasMatchSeats(memberInfoList);
}

}  // namespace morvane::protocol
