// Whole matches through the round controller, every seat played by the scripted policy.
#include <gtest/gtest.h>

#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/ScriptedTable.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;
using S = MJLogicSys;

TEST(ControllerMatch, EveryHandKeepsThePointsOnTheTable) {
    int wins = 0;
    int draws = 0;
    int dealerRepeats = 0;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        test::ScriptedTable table;
        GameController& gc = table.gc();
        bool ended = false;
        for (int hand = 0; hand < 80 && !ended; ++hand) {
            const int oya = S::OYA;
            const int end = table.PlayRandomHand(seed * 1000 + static_cast<uint64_t>(hand));
            (end == C::EVENT_RYUKYOKU ? draws : wins)++;
            ASSERT_EQ(table.TableTotal(), 100000) << "seed " << seed << " hand " << hand;
            dealerRepeats += S::OYA == oya;
            if (gc.IsSyukyoku()) {
                // The match ends past the fourth hand, on a score below zero, or by the last dealer.
                bool below = false;
                for (int seat = 0; seat < 4; ++seat) below = below || table.P(seat).Points() < 0;
                EXPECT_TRUE(S::KYOKU == 4 || below || (S::KYOKU == 3 && S::STATUS_RANK[S::OYA] == 0));
                gc.Syukyoku();
                EXPECT_EQ(table.TakeEvents().back(), "SYUKYOKU[]");
                ended = true;
            } else {
                EXPECT_LT(S::KYOKU, 4);
                gc.NextTaikyoku();
            }
        }
        EXPECT_TRUE(ended) << "seed " << seed;
    }
    // The policy reaches both ends of a hand and the dealer repeats.
    EXPECT_GT(wins, 0);
    EXPECT_GT(draws, 0);
    EXPECT_GT(dealerRepeats, 0);
}

}  // namespace
}  // namespace morvane::mahjong
