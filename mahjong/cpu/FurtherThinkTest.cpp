/*
 * Pins the exact priorities and choices of the discard units and call thinkers for fixed hands.
 * Seat 1 is the one that decides, and seat 3 is the one in riichi. The fixture builds a new table
 * for each test, and each test changes hands, discards or the wall before it asks. The expected
 * numbers are the units' own weights, so changing a weight means changing them here.
 */
#include <gtest/gtest.h>

#include "mahjong/cpu/NakiThink_Keiten.h"
#include "mahjong/cpu/NakiThink_Toitoi.h"
#include "mahjong/cpu/SutehaiThink.h"
#include "mahjong/cpu/ThinkUnit_AntiReach.h"
#include "mahjong/cpu/ThinkUnit_Furanai.h"
#include "mahjong/cpu/ThinkUnit_Level1.h"
#include "mahjong/cpu/ThinkUnit_NicoNico.h"
#include "mahjong/cpu/ThinkUnit_Somete.h"
#include "mahjong/rules/Yama.h"
#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

class FurtherUnits : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetWampai(Hai("6z"), 0);
        // The tests name tiles by slot in this order: 0-3 are 2m to 5m, 4-6 the circles, 7-9 the
        // bamboos and 10-12 the honours.
        table.Hand(1, "2345m456p789s1z2z3z");
        // Seat 3 is in riichi and has thrown the 2m.
        S::YAKU_DATA[3].REACH = 1;
        S::SUTEHAI[3][0] = Hai("2m");
    }
    test::CpuTable table;
};

TEST_F(FurtherUnits, AntiReachPrefersGenbutsuThenSuji) {
    ThinkUnit_AntiReach always(&table.P(1));
    EXPECT_EQ(always.basePriority(false, 0, false), -10) << "the 2m itself";
    EXPECT_EQ(always.basePriority(false, 3, false), -5) << "5m is suji of 2m";
    // Slot 1 is the 3m: its number leaves 0 when divided by 3 and that of the 2m leaves 2, so it
    // is in another group.
    EXPECT_EQ(always.basePriority(false, 1, false), 0);
    EXPECT_EQ(always.basePriority(false, 11, false), 0) << "honours are never suji";
    // With all four flags set even the discarded 2m gets 0, where the unit without them gives -10.
    ThinkUnit_AntiReach never(&table.P(1), true, true, true, true);
    EXPECT_EQ(never.basePriority(false, 0, false), 0);
}

TEST_F(FurtherUnits, Level1AloneThrowsTheEnginesTile) {
    SutehaiThink chooser(&table.P(1), 12, 1);
    chooser.addThinkUnit(std::make_unique<ThinkUnit_Level1>(&table.P(1)));
    for (int slot : {0, 5, 12}) EXPECT_EQ(chooser.changeSutehaiWithHaiIndex(slot, false), slot);
}

TEST_F(FurtherUnits, NicoNicoReadsTheWall) {
    ThinkUnit_NicoNico unit(&table.P(1));
    Yama& yama = Yama::Instance();
    // The tile three places after the next draw position, the same place that WallAhead(3) reads.
    const int coming = yama.IndexOf(yama.yamaPtr + 3);
    ASSERT_NE(coming, 0);
    EXPECT_EQ(unit.syojihaiPriority(false, coming, 1), 80);
    const int rest = yama.rest;
    // With two tiles left, a tile three places ahead will not be drawn, so the bonus must vanish.
    // The count is put back because the expectations after it need the full wall.
    yama.rest = 2;
    EXPECT_EQ(unit.syojihaiPriority(false, coming, 1), 0);
    yama.rest = rest;
    EXPECT_EQ(unit.syojihaiPriority(false, coming, 2), 100);
    EXPECT_EQ(unit.nokorihaiPriority(false, coming, 0), -20);
}

TEST_F(FurtherUnits, SometeThrowsOtherSuitsOnceASuitDominates) {
    // Nine characters against a need of 8: the single honour halves to 0 and lowers nothing.
    table.Hand(1, "12345678m9m1p1s1z");
    ThinkUnit_Somete unit(&table.P(1));
    // The flags are worked out in these calls, so both come before manzuSomete and the priorities
    // are read.
    unit.setUp();
    unit.onTeban();
    EXPECT_TRUE(unit.manzuSomete);
    EXPECT_EQ(unit.suhaiPriority(false, Hai("1p")), -1000);
    EXPECT_EQ(unit.suhaiPriority(false, Hai("3m")), 0);
}

TEST_F(FurtherUnits, FuranaiKeepsAWinningTileOfTheRiichiSeat) {
    // Thirteen tiles that lack only the 5p between 4p and 6p, so 5p wins and 7p does not.
    table.Hand(3, "234m567m234s66s46p");
    S::YAKU_DATA[3].REACH = 1;
    S::SUTEHAI[3][0] = Hai("9m");
    ThinkUnit_Furanai unit(&table.P(1), true, false, false, false, false, false, false);
    // Kept for the last check: judging seat 3's hand may switch the shared current seat, and later
    // logic relies on finding it unchanged.
    const int who = S::WHO;
    EXPECT_EQ(unit.suhaiPriority(false, Hai("5p")), 500);
    EXPECT_EQ(unit.suhaiPriority(false, Hai("7p")), 0);
    EXPECT_EQ(S::WHO, who) << "the evaluated seat is restored";
}

TEST_F(FurtherUnits, KeitenWaitsForTheEndOfTheWall) {
    table.Hand(1, "55m23m456p789s1z2z");
    NakiThink_Keiten think(&table.P(1));
    Yama& yama = Yama::Instance();
    yama.rest = 16;
    // The 1m would complete the 2m and 3m, so the refusal comes from the thinker and not from a
    // missing pattern.
    EXPECT_FALSE(think.IsChiWithHai(Hai("1m"), table.P(1).CalcChiNakiPattern(Hai("1m"))).has_value());
    NakiThink_Toitoi toitoi(&table.P(1));
    // The hand holds two 5m but only one 2m, and a pon needs a pair.
    EXPECT_TRUE(toitoi.IsPonWithHai(Hai("5m")));
    EXPECT_FALSE(toitoi.IsPonWithHai(Hai("2m")));
}

}  // namespace
}  // namespace morvane::mahjong
