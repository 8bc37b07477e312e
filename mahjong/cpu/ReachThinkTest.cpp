/*
 * Checks how the riichi thinker ranks two discards of one fixed hand and when it rolls or gives
 * up. The tests set the unseen-tile counts by hand, so the expected totals follow directly from
 * the arguments of Choose. They also check that the search leaves the hand and riichi flag as it
 * found them.
 */
#include "mahjong/cpu/ReachThink.h"

#include <gtest/gtest.h>

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

// Seat 1 may throw 3s (waiting on 5s) or 6s (waiting on 2s and 5s).
class RiichiThinker : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetWampai(Hai("6z"), 0);
        table.Hand(1, "123m456p789s11z34s6s");
        S::CalcReach(S::TEHAI[1], S::REACH_HAI[1], S::FURO_HAI[1]);
        // The order of the two candidates matters, since the tie test expects the earlier one to
        // win.
        ASSERT_EQ(S::REACH_HAI[1][0], Hai("3s"));
        ASSERT_EQ(S::REACH_HAI[1][1], Hai("6s"));
    }
    // Calls the search directly, so neither the roll nor the turn limit plays a part.
    ReachResult Choose(int unseen2s, int unseen5s) {
        S::HAI_COUNT[1][Hai("2s")] = unseen2s;
        S::HAI_COUNT[1][Hai("5s")] = unseen5s;
        const TehaiArray before = S::TEHAI[1];
        ReachThink think(&table.P(1), 100);
        const ReachResult r = think.CalcReachHai();
        EXPECT_EQ(S::TEHAI[1], before) << "the hand is restored";
        EXPECT_EQ(S::YAKU_DATA[1].REACH, 0) << "the riichi flag is cleared";
        return r;
    }
    test::CpuTable table;
};

TEST_F(RiichiThinker, MostLiveWaitTilesWin) {
    // Throwing 3s leaves 3 unseen 5s; throwing 6s leaves 3 + 3 = 6 across both waits.
    const ReachResult r = Choose(3, 3);
    EXPECT_EQ(r.haiId, Hai("6s"));
    EXPECT_EQ(r.agariHaiCount, 6);
    EXPECT_GE(r.han, 1);
}

TEST_F(RiichiThinker, EqualCountsKeepTheEarlierCandidate) {
    // Both discards count 3 here, since 6s adds no unseen 2s.
    EXPECT_EQ(Choose(0, 3).haiId, Hai("3s"));
}

TEST_F(RiichiThinker, FuritenWaitsCountLess) {
    S::SUTEHAI[1][0] = Hai("2s");
    // 2s + 5s = 5 unseen, furiten: 3 left, still above 3s's 2.
    EXPECT_EQ(Choose(3, 2).haiId, Hai("6s"));
    // 1 or 2 unseen count as 1.
    const ReachResult r = Choose(0, 2);
    // Throwing 6s has 2 unseen but is furiten and counts 1; throwing 3s waits on 5s alone, is not
    // furiten and keeps its 2.
    EXPECT_EQ(r.haiId, Hai("3s"));
    EXPECT_EQ(r.agariHaiCount, 2);
}

TEST_F(RiichiThinker, NoLiveWaitNoRiichi) {
    EXPECT_EQ(Choose(0, 0).haiId, 0);
}

TEST_F(RiichiThinker, TemperamentIsDrawnPerHandOnly) {
    platform::Random before = CpuRandom::Get();
    ReachThink think(&table.P(1), 30);
    EXPECT_EQ(CpuRandom::Get().NextU64(), before.NextU64()) << "building the thinker draws nothing";
    // The copy is taken again because the comparison above advanced the shared generator.
    before = CpuRandom::Get();
    think.SetUp();
    before.NextU64();
    EXPECT_EQ(CpuRandom::Get().NextU64(), before.NextU64()) << "one draw per hand";
    // A lost roll must give no answer at all, even though riichi discards exist.
    think.doReach = false;
    EXPECT_FALSE(think.ChangeReach(Hai("3s")).has_value());
}

TEST_F(RiichiThinker, GivesUpAfterAnotherRiichiWithoutOkkake) {
    ReachThink think(&table.P(1), 100, false);
    think.doReach = true;
    S::YAKU_DATA[2].REACH = 1;
    EXPECT_FALSE(think.ChangeReach(Hai("3s")).has_value());
    EXPECT_FALSE(think.doReach);
}

}  // namespace
}  // namespace morvane::mahjong
