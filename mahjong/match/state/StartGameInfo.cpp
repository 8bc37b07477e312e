/*
 * Fills the seats, the local seat's index, the bonus flag and the stamps that a match starts from,
 * out of either the single-play reply or the matching notice. Both paths give the local seat its
 * home member first and then call FillMembersFromCards, which looks up the seats still at 0.
 */
#include "mahjong/match/state/StartGameInfo.h"

#include "core/GameData.h"
#include "core/protocol/beginSingleGame.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/rules/CardMemberLookup.h"

namespace morvane {

// Gives 0 without user data or a home card, which leaves the seat to the card lookup.
int32_t StartGameInfo::HomeMemberId() {
    const GameData& data = GameData::Instance();
    const auto& home = data._userData ? data._userData->oshiIdolCardHome : nullptr;
    return home ? home->memberId : 0;
}

void StartGameInfo::FillMembersFromCards() {
    for (MemberInfo& m : memberInfoList) {
        int memberId = 0;
        // A member already set is kept, and a card that the lookup does not find leaves it at 0.
        if (m.oshiMemberId == 0 && mahjong::FindCardMember(m.oshiCardId, memberId)) m.oshiMemberId = memberId;
    }
}

bool StartGameInfo::InitSinglePlay(const protocol::beginSingleGame& reply) {
    memberInfoList.clear();
    shutampList.clear();
    isBonusTime = reply.timeBonusFlg;
    // Takes four seats at most, and fewer when the reply is shorter.
    for (size_t s = 0; s < 4 && s < reply.seatList.size(); ++s) {
        const protocol::beginSingleGame::Seat& seat = reply.seatList[s];
        MemberInfo m;
        m.userType = seat.userType;
        m.oshiCardId = seat.cardId;
        m.iconId = seat.iconId;
        m.syogoId = seat.syogoId;
        m.syogoCnt = seat.syogoCnt;
        m.point = seat.point;
        m.issuiRyoku = seat.issuiRyoku;
        m.playerName = seat.playerName;
        m.playerRank = seat.playerRank;
        // Player id 0 marks the local seat.
        if (seat.playerId == 0) {
            myPlayerIndex = static_cast<int32_t>(s);
            m.oshiMemberId = HomeMemberId();
        }
        memberInfoList.push_back(std::move(m));
    }
    FillMembersFromCards();

    GameData& data = GameData::Instance();
    // Cleared first, so that slots beyond a short deck, or without a deck, keep nothing from an
    // earlier match.
    data.shutampDeck = {};
    const userStampDeck* deck = nullptr;
    if (data._userData && data._userInfo && data._userInfo->userStampDeckList)
        deck = data._userInfo->userStampDeckList->FindById(data._userData->stampDeckId);
    if (deck) {
        for (size_t i = 0; i < deck->stampIds.size() && i < data.shutampDeck.size(); ++i) {
            shutampList.push_back(deck->stampIds[i]);
            data.shutampDeck[i] = deck->stampIds[i];
        }
    }
    return true;
}

bool StartGameInfo::InitMultiPlay(const mahjong::NoticeMatchingComplete& notice) {
    memberInfoList = notice.memberInfoList;
    shutampList = notice.shutampList;
    isBonusTime = notice.isBonusTime;
    const std::string& me = GameData::Instance().encryptUserId;
    for (size_t s = 0; s < memberInfoList.size(); ++s) {
        if (memberInfoList[s].userId != me) continue;
        myPlayerIndex = static_cast<int32_t>(s);
        // The notice's id goes first; at 0, its value when not sent, the local home card decides.
        memberInfoList[s].oshiMemberId = notice.homeMemberId != 0 ? notice.homeMemberId : HomeMemberId();
    }
    FillMembersFromCards();
    return true;
}

}  // namespace morvane
