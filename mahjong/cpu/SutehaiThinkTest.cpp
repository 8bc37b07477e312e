#include "mahjong/cpu/SutehaiThink.h"

#include <gtest/gtest.h>

#include "mahjong/cpu/ThinkUnit_Kokushi.h"
#include "mahjong/cpu/ThinkUnit_Level2.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

// Seat 1 (South, not the dealer, East round) with the dora indicator on green, so only red is dora.
class DiscardChoice : public ::testing::Test {
protected:
    void SetUp() override { test::SetWampai(Hai("6z"), 0); }
    SutehaiThink& Chooser() { return *table.P(1).sutehaiThink; }
    test::CpuTable table;
};

// Every seat's chooser on dealt hands with a drawn tile: each slot's score is the sum the units give that
// slot, asked slot by slot as the chooser once did, though copies of a code are now weighed once.
TEST(DiscardScores, EachSlotSumsItsUnitsPriorities) {
    int slots = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        test::CpuTable table(seed);
        for (int seat = 1; seat < 4; ++seat) {
            Player& p = table.P(seat);
            if (!p.sutehaiThink) continue;
            TehaiArray& hand = S::TEHAI[seat];
            if (hand[13] == 0) hand[13] = hand[static_cast<int>(seed % 13)];
            SutehaiThink& chooser = *p.sutehaiThink;
            const int proposed = static_cast<int>(seed % 14);
            const bool only = seed % 5 == 0;
            chooser.changeSutehaiWithHaiIndex(proposed, only);
            const FieldData& field = FieldData::Current();
            for (int slot = 0; slot < S::LEN_TEHAI; ++slot) {
                const int tile = hand[slot];
                if (tile == 0) continue;
                int score = 0;
                for (auto& unit : chooser.thinkUnitList) {
                    score += unit->basePriority(chooser.kuitan, slot, slot == proposed);
                    if (field.IsDora(tile)) score += unit->doraPriority(chooser.kuitan, tile);
                    score += MahjongConst::IsJihai(tile) ? unit->jihaiPriority(chooser.kuitan, tile, only)
                                                         : unit->suhaiPriority(chooser.kuitan, tile);
                    score += unit->nokorihaiPriority(chooser.kuitan, tile,
                                                     S::HAI_COUNT[seat][MahjongConst::Kind(tile)]);
                    score += unit->syojihaiPriority(chooser.kuitan, tile, p.HaiCount(tile));
                }
                if (only && Rule::Instance()->kuikae && chooser.sutehaiScoreList[slot] == 9990) continue;
                ASSERT_EQ(chooser.sutehaiScoreList[slot], score)
                    << "seed " << seed << " seat " << seat << " slot " << slot;
                ++slots;
            }
        }
    }
    EXPECT_GT(slots, 1000);
}

TEST_F(DiscardChoice, LoneGuestHonourIsWeighedByShantenAndVisibility) {
    // Throwing the drawn West leaves 1 from ready: -30, and +1 for a guest honour with copies unseen.
    table.Hand(1, "123m456p78s99s24m5p3z");
    S::HAI_COUNT[1][Hai("3z")] = 3;
    Chooser().changeSutehaiWithHaiIndex(13, false);
    EXPECT_EQ(Chooser().sutehaiScoreList[13], -29);
    // Its last copy: -99 instead of +1, so the safe honour goes first.
    S::HAI_COUNT[1][Hai("3z")] = 0;
    EXPECT_EQ(Chooser().changeSutehaiWithHaiIndex(0, false), 13);
    EXPECT_EQ(Chooser().sutehaiScoreList[13], -129);
}

TEST_F(DiscardChoice, ThirdDragonAnotherSeatNeedsIsKept) {
    table.Hand(2, "123m456p78s p666z p777z");
    table.Hand(1, "123m456p78s99s24m5p5z");
    S::HAI_COUNT[1][Hai("5z")] = 3;
    const int slot = Chooser().changeSutehaiWithHaiIndex(13, false);
    EXPECT_NE(slot, 13);
    // A value honour held once with copies unseen (4), the pao bonus (200), the shanten term (-30).
    EXPECT_EQ(Chooser().sutehaiScoreList[13], 4 + 200 - 30);
}

TEST_F(DiscardChoice, TiesGoToTheDrawnTile) {
    // Two lone guest honours score alike (slots 12 and 13); the drawn one is thrown, both are candidates.
    table.Hand(1, "123m456p789s11s9m3z4z");
    S::HAI_COUNT[1][Hai("3z")] = S::HAI_COUNT[1][Hai("4z")] = 3;
    EXPECT_EQ(Chooser().changeSutehaiWithHaiIndex(0, false), 13);
    EXPECT_EQ(Chooser().sutehaiScoreList[12], Chooser().sutehaiScoreList[13]);
    EXPECT_EQ(Chooser().sutehaiKouho[0], 12);
    EXPECT_EQ(Chooser().sutehaiKouho[1], 13);
    EXPECT_EQ(Chooser().sutehaiKouho[2], -1);
}

TEST_F(DiscardChoice, SwapCallTilesAreThrownLast) {
    table.Hand(1, "2345m456p789s1z c123s");
    table.P(1).kuikae0 = Hai("2m");
    table.P(1).kuikae1 = Hai("5m");
    const int slot = Chooser().changeSutehaiWithHaiIndex(0, true);
    EXPECT_EQ(Chooser().sutehaiScoreList[0], 9990);
    EXPECT_EQ(Chooser().sutehaiScoreList[3], 9990);
    EXPECT_NE(slot, 0);
    EXPECT_NE(slot, 3);
}

TEST_F(DiscardChoice, ThirteenOrphansPlanKeepsSingleTerminals) {
    // Last hand, 3rd place: eleven orphan kinds switch the plan on; singles get 1000, a pair 100 each.
    S::KYOKU = 3;
    S::STATUS_RANK[1] = 2;
    table.Hand(1, "19m19p19s1234z6z1z5m8p");
    S::HAI_COUNT[1][Hai("5z")] = S::HAI_COUNT[1][Hai("7z")] = 2;
    Chooser().changeSutehaiWithHaiIndex(13, false);
    EXPECT_EQ(table.P(1).forceKokushi, 1.0f);
    auto& units = Chooser().thinkUnitList;
    EXPECT_EQ(units[1]->jihaiPriority(false, Hai("2z"), false), 1000);
    EXPECT_EQ(units[1]->jihaiPriority(false, Hai("1z"), false), 100);
    EXPECT_EQ(units[1]->suhaiPriority(false, Hai("5m")), 0);
    // The 5m or the 8p goes: every orphan outweighs them.
    const int thrown = S::TEHAI[1][Chooser().changeSutehaiWithHaiIndex(13, false)];
    EXPECT_TRUE(thrown == Hai("5m") || thrown == Hai("8p"));
    // The first-placed seat never takes the plan in the last hand.
    S::STATUS_RANK[1] = 0;
    Chooser().changeSutehaiWithHaiIndex(13, false);
    EXPECT_EQ(table.P(1).forceKokushi, 0.0f);
    // Outside the last hand no seat takes it, whatever its place: the plan is the last hand's, for the
    // seats behind the leader.
    S::KYOKU = 1;
    for (int rank : {0, 2, 3}) {
        S::STATUS_RANK[1] = rank;
        Chooser().changeSutehaiWithHaiIndex(13, false);
        EXPECT_EQ(table.P(1).forceKokushi, 0.0f) << "rank " << rank;
    }
}

TEST_F(DiscardChoice, ShantenTermFollowsTheHandWhenAskedAgain) {
    // The unit remembers the shanten after each kind for the hand it saw: asked about the same slot
    // and kind of a changed hand, it must answer for the new hand.
    ThinkUnit_Level2 unit(&table.P(1));
    auto northSlot = [] {
        for (int slot = 0; slot < S::LEN_TEHAI; ++slot)
            if (S::TEHAI[1][slot] == Hai("4z")) return slot;
        return -1;
    };
    table.Hand(1, "123m456p789s11z23s4z");
    EXPECT_EQ(unit.basePriority(false, northSlot(), false), -80) << "ready after the North";
    table.Hand(1, "129m456p789s11z23s4z");
    EXPECT_EQ(unit.basePriority(false, northSlot(), false), -30) << "one from ready";
    table.Hand(1, "19m19p19s1234567z4z");
    EXPECT_EQ(unit.basePriority(false, northSlot(), false), -80) << "thirteen-sided";
}

TEST_F(DiscardChoice, NumberTileConnectivity) {
    table.Hand(1, "1234m19p55s1z2z3z4z5z");
    ThinkUnit_Level2 unit(&table.P(1));
    struct Case {
        const char* tile;
        int priority;
    };
    const Case cases[] = {
        {"1m", 3 + 4 + 2 - 6},  // 2 and 3 held, a 1 with its 4 held
        {"2m", 7 + 4 + 2 + 3},  // 1, 3 and 4 held: 16 then +3 from 11 on
        {"9p", 3 - 1},          // isolated 9 without its 6
        {"5s", 3},              // neighbours of the pair itself are not held
    };
    for (const Case& c : cases) EXPECT_EQ(unit.suhaiPriority(false, Hai(c.tile)), c.priority) << c.tile;
}

}  // namespace
}  // namespace morvane::mahjong
