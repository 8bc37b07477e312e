#include "mahjong/testing/OfflineMatch.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Every match checks as it plays: each computer and guide turn performs exactly one accepted action by the
// acting seat, scores plus riichi sticks stay at 100000 after every hand, and the match ends by the rules.
TEST(OfflineMatch, ManySeededMatchesKeepTheInvariants) {
    OfflineMatch::Totals sum;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        OfflineMatch match(seed);
        ASSERT_TRUE(match.Play()) << "seed " << seed << ": " << match.failure();
        const OfflineMatch::Totals& t = match.totals();
        sum.hands += t.hands;
        sum.tsumoWins += t.tsumoWins;
        sum.ronWins += t.ronWins;
        sum.draws += t.draws;
    }
    // The seats really play: wins of both kinds and exhaustive draws all occur.
    EXPECT_GT(sum.tsumoWins, 0);
    EXPECT_GT(sum.ronWins, 0);
    EXPECT_GT(sum.draws, 0);
    EXPECT_GE(sum.hands, 60 * 4);
}

TEST(OfflineMatch, TheSameSeedReplaysTheSameMatch) {
    std::vector<std::string> first, second;
    std::vector<int> firstScores;
    {
        OfflineMatch match(77);
        ASSERT_TRUE(match.Play()) << match.failure();
        first = match.log();
        firstScores = match.Scores();
    }
    {
        OfflineMatch match(77);
        ASSERT_TRUE(match.Play()) << match.failure();
        second = match.log();
        EXPECT_EQ(match.Scores(), firstScores);
    }
    EXPECT_EQ(first, second);
    OfflineMatch other(78);
    ASSERT_TRUE(other.Play()) << other.failure();
    EXPECT_NE(other.log(), first);
}

}  // namespace
}  // namespace morvane
