/*
 * Exercises the call thinkers for seat 1 on hands written as tile strings. The thinkers read
 * shared static tables, so the tests write HAI_COUNT, STATUS_RANK and YAKU_DATA directly and
 * change one entry between expectations to show which rule decides. Random decisions are checked
 * in two ways: by proving that no number was drawn, and by counting acceptances over many tries.
 */
#include "mahjong/cpu/NakiThink.h"

#include <gtest/gtest.h>

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/cpu/NakiThink_AnkanOrKakan.h"
#include "mahjong/cpu/NakiThink_Yakuhai_Ronri.h"
#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

// The framework builds a new fixture for each test, so table is constructed before SetUp runs and
// no test inherits another's table object.
class CallThinkers : public ::testing::Test {
protected:
    void SetUp() override { test::SetWampai(Hai("6z"), 0); }
    test::CpuTable table;
};

TEST_F(CallThinkers, ValueTilePonByStanding) {
    table.Hand(1, "55z123m456p78s99s1p");
    NakiThink_Yakuhai_Ronri think(&table.P(1));
    // Set after the hand is dealt, so that this value is the one the thinker reads.
    S::HAI_COUNT[1][Hai("5z")] = 2;
    // Ranks count from 0: 1 is second place and 2 is third. The thinker waits only when the rank
    // is above 1 and the count is above 0.
    S::STATUS_RANK[1] = 1;
    EXPECT_TRUE(think.IsPonWithHai(Hai("5z"))) << "2nd place pons a value tile that lowers the shanten";
    S::STATUS_RANK[1] = 2;
    EXPECT_FALSE(think.IsPonWithHai(Hai("5z"))) << "3rd place waits while copies are unseen";
    S::HAI_COUNT[1][Hai("5z")] = 0;
    EXPECT_TRUE(think.IsPonWithHai(Hai("5z"))) << "... but takes the last copy";
}

TEST_F(CallThinkers, NoOtherCallBeforeAValueMeldAndNoDrawForIt) {
    table.Hand(1, "55m123m456p78s99s1p");
    NakiThink_Yakuhai_Ronri think(&table.P(1));
    // This is a copy of the shared generator, so it stays at the present state. Had either call
    // below drawn a number, the two would be out of step and their next values would differ.
    platform::Random before = CpuRandom::Get();
    EXPECT_FALSE(think.IsPonWithHai(Hai("5m")));
    EXPECT_FALSE(think.IsChiWithHai(Hai("6s"), table.P(1).CalcChiNakiPattern(Hai("6s"))).has_value());
    // The tests before the call draw failed, so nothing was drawn.
    EXPECT_EQ(CpuRandom::Get().NextU64(), before.NextU64());
}

TEST_F(CallThinkers, AfterAValuePonTheDrawDecides) {
    table.Hand(1, "55m23m456p99s1p p555z");
    NakiThink_Yakuhai_Ronri think(&table.P(1));
    int pons = 0;
    for (int i = 0; i < 200; ++i) pons += think.IsPonWithHai(Hai("5m"));
    // 51 chances in 100, each time the pon lowers the shanten.
    EXPECT_GT(pons, 70);
    // 200 tries at 51 in 100 give about 102 pons with a standard deviation near 7, so both bounds
    // lie roughly four deviations away and chance failures are very rare.
    EXPECT_LT(pons, 130);
}

TEST_F(CallThinkers, BestChiIsTheFirstThatLowersTheShanten) {
    table.Hand(1, "3467m456p99s1z2z3z");
    NakiThink think(&table.P(1));
    // 5m can complete a run with 34, 46 or 67. Taking 34 or 67 leaves an equally good two-sided
    // shape, so the tie has to go to the earlier option.
    const std::vector<NakiPattern> options = table.P(1).CalcChiNakiPattern(Hai("5m"));
    ASSERT_GE(options.size(), 2u);
    const std::optional<NakiPattern> best = think.CalcBestChiPattern(Hai("5m"), options);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->haiIndex1, options[0].haiIndex1);
    // A chi that joins nothing new does not lower the shanten and is not taken.
    table.Hand(1, "345m456p99s1z2z3z4z");
    EXPECT_FALSE(think.CalcBestChiPattern(Hai("3m"), table.P(1).CalcChiNakiPattern(Hai("3m"))).has_value());
}

TEST_F(CallThinkers, ClosedAndAddedKans) {
    NakiThink_AnkanOrKakan think(&table.P(1));
    table.Hand(1, "1111z23m456p78s99s");
    EXPECT_TRUE(think.IsAnkanOrKakan(Hai("1z"))) << "an honour kan";
    S::YAKU_DATA[2].REACH = 1;
    EXPECT_FALSE(think.IsAnkanOrKakan(Hai("1z"))) << "another seat is in riichi";
    // Seat 2 is still in riichi here, so this also proves that the seat's own riichi is tested
    // before the others'.
    S::YAKU_DATA[1].REACH = 1;
    EXPECT_TRUE(think.IsAnkanOrKakan(Hai("1z"))) << "in riichi every proposed kan";
    // The kan limit comes before the riichi test, so it refuses even though seat 1 is in riichi.
    table.field().totalKan = 3;
    EXPECT_FALSE(think.IsAnkanOrKakan(Hai("1z"))) << "three kans on the table, not all the seat's";
    table.field().totalKan = 0;
    S::YAKU_DATA[1].REACH = S::YAKU_DATA[2].REACH = 0;
    // A kan of 3m breaks 2345m: the shanten rises.
    table.Hand(1, "3333m245m456p99s1z");
    EXPECT_FALSE(think.IsAnkanOrKakan(Hai("3m")));
    table.Hand(1, "3333m789m456p99s1z");
    // The 3m tiles join nothing else here, so taking them out leaves the shanten no higher, and an
    // equal shanten is enough.
    EXPECT_TRUE(think.IsAnkanOrKakan(Hai("3m")));
}

TEST_F(CallThinkers, GuideMarksTheBestChiOptions) {
    table.Hand(1, "3467m456p99s1z2z3z");
    NakiThink think(&table.P(1));
    std::vector<NakiPattern> options = table.P(1).CalcChiNakiPattern(Hai("5m"));
    think.CheckGuideChiPattern(Hai("5m"), options);
    int lowest = 99;
    for (const NakiPattern& o : options) lowest = std::min(lowest, o.score);
    for (const NakiPattern& o : options) {
        EXPECT_EQ(o.score % 2, 0);
        EXPECT_EQ(o.showMark, o.score == lowest);
    }
}

}  // namespace
}  // namespace morvane::mahjong
