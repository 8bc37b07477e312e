/*
 * Drives whole seat decisions on a prepared table and checks the actions that reach the recording
 * input. A test deals a hand, sets the global rule state it depends on, runs TebanThink or
 * FuroThink, and compares the recorded strings. Riichi outcomes are fixed by writing doReach
 * directly, so most cases do not depend on the random roll. The last test calls the final-hand
 * refusal on its own.
 */
#include <gtest/gtest.h>

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/cpu/MyPlayer.h"
#include "mahjong/cpu/NpcPlayer.h"
#include "mahjong/cpu/ReachThink.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/Yama.h"
#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;
using test::Hai;

class SeatFlow : public ::testing::Test {
protected:
    // The recorder is emptied after the table is built, so the size checks count only what the
    // test itself causes.
    void SetUp() override {
        test::SetWampai(Hai("6z"), 0);
        S::WHO = 1;
        table.input.actions.clear();
    }
    std::vector<std::string>& Actions() { return table.input.actions; }
    GameController* gc() { return &table.scene.gameController; }
    test::CpuTable table;
};

TEST_F(SeatFlow, TemperamentIsDrawnOnceAtConstructionAndTheRiichiRollOncePerHand) {
    platform::Random random(99);
    CpuRandom::Set(&random);
    // A copy of the generator replays the same draws, so the test can predict k without touching
    // the seat's stream.
    platform::Random expected = random;
    const int k = expected.Range(1, 4);
    NpcPlayer seat(2, &table.input);
    EXPECT_EQ(seat.reachThink->percent, 75 - 15 * k);
    // Comparing the next values proves that both streams stand at the same place. Each side uses
    // up one value, so they remain aligned for the check per hand.
    EXPECT_EQ(random.NextU64(), expected.NextU64()) << "exactly one draw to build the seat";
    seat.ClearForTaikyoku();
    expected.NextU64();
    EXPECT_EQ(random.NextU64(), expected.NextU64()) << "exactly one draw per hand";
    EXPECT_EQ(seat.reachThink->percent, 75 - 15 * k) << "the temperament is kept";
    MyPlayer me(0, &table.input);
    // At 100 percent the roll, a value from 0 to 99, always succeeds.
    EXPECT_EQ(me.reachThink->percent, 100);
}

TEST_F(SeatFlow, AComputerTurnPerformsOneAction) {
    table.Hand(1, "123m456p78s99s24m5p3z");
    table.P(1).TebanThink(gc(), false);
    ASSERT_EQ(Actions().size(), 1u);
    // rfind with position 0 matches only at the start of the text, so the seat and action are
    // checked while the slot is left open.
    EXPECT_EQ(Actions()[0].rfind("Sutehai 1 ", 0), 0u) << Actions()[0];
    EXPECT_EQ(S::STATUS_TEDASHISHA, 1);
}

TEST_F(SeatFlow, RiichiReplacesTheWinWhenTheThinkerPicksATile) {
    // A complete closed hand whose discards keep it ready: with the riichi roll won, riichi comes first.
    table.Hand(1, "123m456p789s11z345s");
    // Forces a won roll; ChangeReach then goes straight to picking a tile.
    table.P(1).reachThink->doReach = true;
    table.P(1).TebanThink(gc(), false);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0].rfind("Reach 1 ", 0), 0u) << Actions()[0];
    // Without the roll the seat wins.
    Actions().clear();
    table.Hand(1, "123m456p789s11z345s");
    table.P(1).reachThink->doReach = false;
    table.P(1).TebanThink(gc(), false);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0], "Hoora 1 0");
}

TEST_F(SeatFlow, TheTurnDecisionReadsThisTurnsReadyDiscardsWithoutRiichi) {
    // An open hand that the 9p's discard leaves ready (waiting on 5p): riichi is not allowed, yet the
    // engine's decision must see the 9p as the ready-keeping discard, and nothing of an earlier turn.
    table.Hand(1, "234m567m66s46p9p c123s");
    S::REACH_HAI[1].Fill(0);
    // 1z is not in the hand, so finding it in SUTE later can only come from the stale list.
    S::REACH_HAI[1][0] = Hai("1z");  // an earlier turn's discards
    ASSERT_FALSE(gc()->CanReach(1));
    table.P(1).TebanThink(gc(), false);
    EXPECT_EQ(S::REACH_HAI[1][0], Hai("9p"));
    // The 0 ends the list: 9p is the only ready-keeping discard.
    EXPECT_EQ(S::REACH_HAI[1][1], 0);
    bool staleSeen = false, readySeen = false;
    for (int entry : S::SUTE) {
        staleSeen |= entry != 0 && C::Kind(entry) == Hai("1z");
        readySeen |= entry != 0 && C::Kind(entry) == Hai("9p");
    }
    EXPECT_FALSE(staleSeen) << "the decision read an earlier turn's discards";
    EXPECT_TRUE(readySeen);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0], "Sutehai 1 " + std::to_string(table.P(1).haiIndex(Hai("9p"))));
}

// The hand is complete and the riichi roll is won, yet sutehaiOnly must strip both and leave a
// discard.
TEST_F(SeatFlow, AfterItsOwnCallASeatOnlyDiscards) {
    table.Hand(1, "123m456p789s11z345s");
    table.P(1).reachThink->doReach = true;
    table.P(1).TebanThink(gc(), true);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0].rfind("Sutehai 1 ", 0), 0u) << Actions()[0];
}

TEST_F(SeatFlow, InRiichiTheDrawnTileGoes) {
    table.Hand(1, "234m567m234s66s46p9s");
    S::YAKU_DATA[1].REACH = 1;
    table.P(1).TebanThink(gc(), false);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0], "Sutehai 1 13");
}

TEST_F(SeatFlow, AKanWithAnEmptyWallBecomesADiscard) {
    // The last 6s completes four of a kind. With no tile left in the wall PreventKan drops the
    // kan, and riichi then forces slot 13.
    table.Hand(1, "234m567m234p666s1z6s");
    S::YAKU_DATA[1].REACH = 1;
    Yama::Instance().rest = 0;
    table.P(1).TebanThink(gc(), false);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0], "Sutehai 1 13");
}

TEST_F(SeatFlow, TheGuideNeverActs) {
    S::WHO = 0;
    table.Hand(0, "123m456p78s99s24m5p3z");
    table.P(0).TebanThink(gc(), false);
    EXPECT_TRUE(Actions().empty());
    EXPECT_FALSE(table.P(0).sutehaiCandidateList.empty());
    // Its call think leaves the recommendation in ack and acts no more.
    table.Hand(0, "55z123m456p78s99s1p");
    table.field().ronTargetHai = Hai("5z");
    table.field().SetLastPlayerIndex(3);
    table.P(0).FuroThink(gc());
    EXPECT_TRUE(Actions().empty());
}

TEST_F(SeatFlow, LastHandFourthPlaceRefusesAWinThatLeavesItLevel) {
    S::KYOKU = 3;
    // Seat 0 is both the dealer and the last dealer, which makes this the final hand while seat 1
    // is not the dealer.
    S::OYA = 0;
    table.field().lastOya = 0;
    // Seat 1 4th with 20000, seat 2 3rd with 21300; a 1300 ron from seat 3 only draws level.
    S::STATUS_SCORE[0] = 30000;
    S::STATUS_SCORE[1] = 20000;
    S::STATUS_SCORE[2] = 21300;
    S::STATUS_SCORE[3] = 28700;
    S::STATUS_RANK[0] = 0;
    S::STATUS_RANK[3] = 1;
    S::STATUS_RANK[2] = 2;
    S::STATUS_RANK[1] = 3;
    table.Hand(1, "234m567m234s66s46p");
    table.field().ronTargetHai = Hai("5p");
    table.field().SetLastPlayerIndex(3);
    // Seat 3 discards, so third-placed seat 2 pays nothing: 21300 >= 20000 + 1300 refuses the win,
    // and 21299 allows it.
    S::WHO = 3;
    EXPECT_TRUE(table.P(1).IsLastKakutei(true));
    S::STATUS_SCORE[2] = 21299;
    EXPECT_FALSE(table.P(1).IsLastKakutei(true));
    S::YAKU_DATA[1].REACH = 1;
    // Third place is now far out of reach, so only the riichi can explain the false.
    S::STATUS_SCORE[2] = 30000;
    EXPECT_FALSE(table.P(1).IsLastKakutei(true)) << "a seat in riichi is never refused";
}

}  // namespace
}  // namespace morvane::mahjong
