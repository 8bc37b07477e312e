/*
 * Builds the seats of a match from the start data: FieldData::Init asks a callback for the player
 * of a seat and gets one already filled by ApplyMemberInfo.
 */
#include "mahjong/match/input/StartTable.h"

#include "mahjong/cpu/MyPlayer.h"
#include "mahjong/cpu/NpcPlayer.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/CardMemberLookup.h"
#include "mahjong/rules/FieldData.h"

namespace morvane::mahjong {

void ApplyMemberInfo(Player& seat, const StartGameInfo::MemberInfo& info) {
    seat.playerName = info.playerName;
    seat.userId = info.userId;
    seat.iconId = info.iconId;
    seat.syogoId = info.syogoId;
    seat.syogoCnt = info.syogoCnt;
    seat.oshiCardId = info.oshiCardId;
    seat.oshiMemberId = info.oshiMemberId;
    seat.userType = info.userType;
    seat.issuiRyoku = info.issuiRyoku;
    int memberId = 0;
    // A member id that came with the data wins; the lookup runs only for a card without one, and a
    // failed lookup leaves 0.
    if (seat.oshiCardId != 0 && seat.oshiMemberId == 0 && FindCardMember(seat.oshiCardId, memberId))
        seat.oshiMemberId = memberId;
    seat.SetPoints(info.point);
}

bool StartTable(bool isOnlineMulti, InputManager* inputManager, const StartGameInfo& gameInfo) {
    Game& game = Game::Instance();
    const int me = gameInfo.myPlayerIndex;
    const bool built = game.takuFieldData->Init(me, [&](int seat) {
        std::unique_ptr<Player> player;
        if (seat == me) {
            player = std::make_unique<MyPlayer>(seat, inputManager);
        } else if (isOnlineMulti) {
            player = std::make_unique<NetPlayer>(seat);
        } else {
            player = std::make_unique<NpcPlayer>(seat, inputManager);
        }
        if (seat < static_cast<int>(gameInfo.memberInfoList.size()))
            ApplyMemberInfo(*player, gameInfo.memberInfoList[seat]);
        return player;
    });
    // Written only after a successful build, so a refused start leaves the flag as it was.
    if (built) game.isOnlineMulti = isOnlineMulti;
    return built;
}

}  // namespace morvane::mahjong
