/*
 * Runs StartTable three times on the one shared match state: an offline start, an online start
 * over the same table and a refused start. The order matters, because the last step expects the
 * online flag of the second to survive.
 */
#include "mahjong/match/input/StartTable.h"

#include <gtest/gtest.h>

#include "mahjong/cpu/MyPlayer.h"
#include "mahjong/cpu/NpcPlayer.h"
#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/CardMemberLookup.h"
#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {
namespace {

// The values tell the seats apart: scores 1000 to 4000, a card the lookup knows at seat 0, a given
// member id at seat 2, and an unknown card with a GEININ user type at seat 3.
StartGameInfo FourMembers(int myPlayerIndex) {
    StartGameInfo info;
    info.myPlayerIndex = myPlayerIndex;
    for (int seat = 0; seat < 4; ++seat) {
        StartGameInfo::MemberInfo m;
        m.point = 1000 * (seat + 1);
        m.oshiCardId = seat == 0 ? 77 : (seat == 3 ? 99 : 0);
        m.oshiMemberId = seat == 2 ? 8 : 0;
        m.userType = seat == 3 ? 100000001 : 0;
        m.playerName = "p" + std::to_string(seat);
        info.memberInfoList.push_back(m);
    }
    return info;
}

TEST(StartTable, BuildsTheSeatsFromTheStartInfo) {
    MJLogicSys::ResetAll();
    Game& game = Game::Instance();
    game.Clear();
    // Card 77 gives member 5; any other card fails and leaves memberId alone, which is how seat 3
    // with card 99 ends at 0.
    SetCardMemberLookup([](int cardId, int& memberId) {
        if (cardId != 77) return false;
        memberId = 5;
        return true;
    });
    LocalInputManager input;
    ASSERT_TRUE(StartTable(false, &input, FourMembers(1)));
    FieldData& field = *game.takuFieldData;
    EXPECT_FALSE(game.isOnlineMulti);
    EXPECT_EQ(field.myPlayerIndex, 1);
    EXPECT_NE(dynamic_cast<MyPlayer*>(field.player(1)), nullptr);
    EXPECT_NE(dynamic_cast<NpcPlayer*>(field.player(0)), nullptr);
    EXPECT_EQ(field.player(0)->inputManager, &input);
    EXPECT_EQ(field.player(0)->oshiMemberId, 5);  // looked up from the card
    EXPECT_EQ(field.player(2)->oshiMemberId, 8);  // given
    EXPECT_EQ(field.player(3)->oshiMemberId, 0);  // card unknown
    EXPECT_EQ(field.player(3)->UserType(), Player::GEININ);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(field.player(seat)->Points(), 1000 * (seat + 1));
        EXPECT_EQ(field.player(seat)->playerName, "p" + std::to_string(seat));
    }
    // The lookup is global, so it is removed again once the member ids are checked; the starts
    // below check none.
    SetCardMemberLookup(nullptr);

    // Online the other seats are remote seats without routing, and the match state knows it is online.
    ASSERT_TRUE(StartTable(true, &input, FourMembers(2)));
    EXPECT_TRUE(game.isOnlineMulti);
    EXPECT_NE(dynamic_cast<NetPlayer*>(field.player(0)), nullptr);
    EXPECT_EQ(field.player(0)->inputManager, nullptr);
    EXPECT_NE(dynamic_cast<MyPlayer*>(field.player(2)), nullptr);

    // No local seat 0-3: nothing is built and the online flag is not touched.
    EXPECT_FALSE(StartTable(false, &input, FourMembers(4)));
    EXPECT_TRUE(field.playerList.empty());
    EXPECT_TRUE(game.isOnlineMulti);
    game.Clear();
}

}  // namespace
}  // namespace morvane::mahjong
