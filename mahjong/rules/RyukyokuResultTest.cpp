/*
 * Tests the settlement of drawn hands, from the bare payment table to the seats' final points. The
 * game state is static in MJLogicSys, so each settled case sets up a ScriptedTable first. Hands
 * and discards must be in place before RyukyokuResult is constructed, because the constructor
 * reads them at once.
 */
#include "mahjong/rules/RyukyokuResult.h"

#include <gtest/gtest.h>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/ScriptedTable.h"
#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;
using S = MJLogicSys;
using test::Hais;
using test::SetSeat;

constexpr const char* kTenpai = "123m456p789s23s55z";  // waits on 1s and 4s
// Thirteen tiles without a pair or a finished set, far from ready.
constexpr const char* kNoten = "13579m13579p135s";

TEST(RyukyokuResult, TheTenpaiTableFollowsTheThreeThousandPointRule) {
    for (int mask = 0; mask < 16; ++mask) {
        int ready = 0;
        for (int seat = 0; seat < 4; ++seat) ready += (mask >> (3 - seat)) & 1;
        for (int seat = 0; seat < 4; ++seat) {
            const bool isReady = (mask >> (3 - seat)) & 1;
            int expected = 0;
            // The guard matters for masks 0 and 15, where the formula would give -750 and 750
            // instead of 0. The other divisions by 1, 2 or 3 leave no remainder.
            if (ready > 0 && ready < 4) expected = isReady ? 3000 / ready : -3000 / (4 - ready);
            EXPECT_EQ(RyukyokuResult::TEMPAI_3000[mask * 4 + seat], expected) << mask << " " << seat;
        }
    }
}

TEST(RyukyokuResult, PaysTheTenpaiSeatsOfAnExhaustiveDraw) {
    struct Case {
        bool ready[4];
        int plus[4];
    };
    const Case cases[] = {
        {{true, false, false, false}, {3000, -1000, -1000, -1000}},
        {{true, false, false, true}, {1500, -1500, -1500, 1500}},
        {{false, true, true, true}, {-3000, 1000, 1000, 1000}},
        {{false, false, false, false}, {0, 0, 0, 0}},
        {{true, true, true, true}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        test::ScriptedTable table;
        for (int seat = 0; seat < 4; ++seat) SetSeat(seat, c.ready[seat] ? kTenpai : kNoten);
        RyukyokuResult result(C::RYUKYOKU_NORMAL);
        result.Execute();
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(result.isTempai[seat], c.ready[seat]);
            EXPECT_EQ(result.ScorePlus(seat), c.plus[seat]);
            EXPECT_EQ(table.P(seat).Points(), 25000 + c.plus[seat]);
        }
        EXPECT_FALSE(result.IsNagashiMangan());
    }
}

TEST(RyukyokuResult, AbortiveDrawsPayNothing) {
    // Relies on the abortive kinds having consecutive values. Seat 0 holds a ready hand, yet
    // isTempai stays false because Calc returns before it looks at any hand.
    for (int kind = C::RYUKYOKU_4FURENDA; kind <= C::RYUKYOKU_9SYU9HAI; ++kind) {
        test::ScriptedTable table;
        SetSeat(0, kTenpai);
        RyukyokuResult result(kind);
        EXPECT_EQ(result.ryukyokuId, kind);
        EXPECT_FALSE(result.isTempai[0]);
        EXPECT_EQ(result.ScorePlus(0), 0);
    }
}

TEST(RyukyokuResult, AWaitOnlyOnAKindHeldFourTimesIsNotReady) {
    test::ScriptedTable table;
    // Three runs and 111m are complete and the fourth 1m waits for its pair, but no fifth copy
    // exists, so the hand has no usable wait.
    SetSeat(0, "1111m234p567s789s");
    for (int seat = 1; seat < 4; ++seat) SetSeat(seat, kNoten);
    RyukyokuResult result(C::RYUKYOKU_NORMAL);
    EXPECT_FALSE(result.isTempai[0]);
}

TEST(RyukyokuResult, NagashiManganOfTheDealerAndAnotherSeat) {
    test::ScriptedTable table;
    S::honba = 2;
    S::taku_ree = 1;
    table.BeginHand();
    for (int seat = 0; seat < 4; ++seat) SetSeat(seat, seat == 1 ? kTenpai : kNoten);
    int slot = 0;
    // Ten terminals and honours, none of them called, go to the discards of seats 0 and 2, so both
    // qualify.
    for (int code : Hais("19m19p19s1234z")) {
        S::SUTEHAI[0][slot] = code;
        S::SUTEHAI[2][slot] = code;
        ++slot;
    }
    RyukyokuResult result(C::RYUKYOKU_NORMAL);
    EXPECT_EQ(result.ryukyokuId, C::RYUKYOKU_NAGASHIMANGAN);
    ASSERT_EQ(result.NagashiManganList().size(), 2u);
    EXPECT_EQ(result.NagashiManganList()[0].whoWin, 0);
    EXPECT_EQ(result.NagashiManganList()[0].honba, 2);
    EXPECT_EQ(result.NagashiManganList()[0].takuReech, 1);
    EXPECT_EQ(result.NagashiManganList()[1].honba, 0);
    EXPECT_EQ(result.NagashiManganList()[1].takuReech, 0);
    EXPECT_FALSE(result.isTempai[1]);  // no tenpai payments beside nagashi mangan
    EXPECT_EQ(S::honba, 0);
    EXPECT_EQ(S::taku_ree, 0);
    // The dealer's 12000 grows by 600 for two counters and 1000 for the riichi stick, and each
    // other seat pays 4000 + 200. Seat 2's 8000 comes as 4000 from the dealer and 2000 from seats
    // 1 and 3 each. The totals 9600, -6200, 3800 and -6200 add up to 1000, the stick that lay on
    // the table.
    const int plus[4] = {12000 + 600 + 1000 - 4000, -4200 - 2000, -4200 + 8000, -4200 - 2000};
    result.Execute();
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(result.ScorePlus(seat), plus[seat]) << seat;
        EXPECT_EQ(table.P(seat).Points(), 25000 + plus[seat]) << seat;
    }
    EXPECT_EQ(result.getAgariResultByPlayerIndex(2)->whoWin, 2);
    EXPECT_EQ(result.getAgariResultByPlayerIndex(1), nullptr);
}

}  // namespace
}  // namespace morvane::mahjong
