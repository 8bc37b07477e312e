#include <gtest/gtest.h>

#include "babanuki/model/OfflineMatch.h"

namespace morvane::babanuki {
namespace {

// Seeded offline matches played headless: the driver checks after every notice that the referee's and the
// match state's hands are equal as sequences and that the 27 cards are all there once, and at the end
// that the places are 1-4 once each and the joker is the last card.
TEST(BabanukiOfflineMatch, ManySeededMatchesKeepEveryInvariant) {
    OfflineMatch::Totals sum;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        OfflineMatch match(seed);
        ASSERT_TRUE(match.Play()) << "seed " << seed << ": " << match.failure();
        sum.takes += match.totals().takes;
        sum.shuffles += match.totals().shuffles;
        sum.jokerGlasses += match.totals().jokerGlasses;
        sum.localLosses += match.totals().localLosses;
    }
    // The items were really used, and the local seat loses about a quarter of its matches.
    EXPECT_GT(sum.shuffles, 100);
    EXPECT_GT(sum.jokerGlasses, 300);
    EXPECT_NEAR(sum.localLosses, 750, 150);
}

TEST(BabanukiOfflineMatch, ASeedReplaysExactly) {
    OfflineMatch a(42), b(42);
    ASSERT_TRUE(a.Play());
    ASSERT_TRUE(b.Play());
    EXPECT_EQ(a.Rankings(), b.Rankings());
    EXPECT_EQ(a.totals().notices, b.totals().notices);
}

}  // namespace
}  // namespace morvane::babanuki
