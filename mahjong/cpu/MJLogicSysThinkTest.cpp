/*
 * Drives the decisions of seat 1 on hand-built tables and checks the packed action codes, then
 * compares the hand evaluation with a slow reference on many dealt hands. The engine keeps its
 * state in static members, so each case must set what its path reads: the hand, riichi, wall
 * count, flush threshold or ORDER. Turn and Call fill the discard and wall fields and run the
 * engine on that shared state. The evaluation test runs engine and reference one after the other
 * on the same HYOKA_BUFF.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

// The engine's own decisions for seat 1, the acting seat.
class EngineDecision : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetWampai(Hai("6z"), 0);
        S::WHO = 1;
        S::THINK_BUFF[1].LEVEL = 3;
        // Type 0 passes both gates: below 2 for a pon of honours and not above 4 for riichi.
        S::STATUS_TYPE[1] = 0;
    }
    // Fifty tiles left keep both riichi (at least 5) and kan (more than 0) possible. REACH_HAI is
    // not computed here, so a riichi case has to fill it first.
    int Turn() {
        S::YAKU_DATA[1].RON = 0;
        S::YAKU_DATA[1].REST = 50;
        return S::TebanThink(S::THINK_BUFF[1], S::YAKU_DATA[1], S::TEHAI[1], S::FURO_HAI[1], S::FURO_TYPE[1],
                             S::WAMPAI, S::YAKU_LIST, S::MAH_RULE);
    }
    // The default of 50 is above 16, so the flush filter of FuroThink is active. Cases aimed at
    // the code behind it set STATUS_SOME to 0.
    int Call(const char* tile, int rest = 50) {
        S::YAKU_DATA[1].RON = Hai(tile);
        S::YAKU_DATA[1].REST = rest;
        return S::FuroThink(S::THINK_BUFF[1], S::YAKU_DATA[1], S::TEHAI[1], S::FURO_HAI[1], S::FURO_TYPE[1],
                            S::WAMPAI, S::YAKU_LIST, S::MAH_RULE);
    }
    test::CpuTable table;
};

TEST_F(EngineDecision, InRiichiTheDrawIsWonOrThrown) {
    table.Hand(1, "234m567m234s66s46p");
    S::YAKU_DATA[1].REACH = 1;
    // Slot 13 is written directly as the draw: 5p completes 46p, while the 9s below is no wait and
    // must come back as slot 13.
    S::TEHAI[1][13] = Hai("5p");
    EXPECT_EQ(Turn(), S::TK_TSUMO);
    S::TEHAI[1][13] = Hai("9s");
    EXPECT_EQ(Turn(), 13);
    // The fourth 6s with live tiles in the wall proposes the kan.
    table.Hand(1, "234m567m234p666s1z");
    S::YAKU_DATA[1].REACH = 1;
    S::TEHAI[1][13] = Hai("6s");
    // In riichi the drawn tile goes through the slot search, which finds four 6s in the hand and
    // adds the kan code to slot 13.
    EXPECT_EQ(Turn(), S::TK_ANKAN + 13);
}

TEST_F(EngineDecision, CandidateSlotsAndKanSearch) {
    table.Hand(1, "234m567m234p666s1z6s");
    EXPECT_EQ(S::search_sutehai_index(S::YAKU_DATA[1], S::TEHAI[1], S::FURO_HAI[1], S::FURO_TYPE[1],
                                      S::WAMPAI, S::YAKU_LIST, Hai("6s")),
              S::TK_ANKAN + 13);
    EXPECT_EQ(S::search_sutehai_index(S::YAKU_DATA[1], S::TEHAI[1], S::FURO_HAI[1], S::FURO_TYPE[1],
                                      S::WAMPAI, S::YAKU_LIST, Hai("9m")),
              13)
        << "a kind not held gives the drawn tile";
    S::SUTE.Fill(0);
    S::SutehaiEntry(Hai("0p"), 0x4000);
    S::SutehaiEntry(Hai("5p"), 0);
    S::SutehaiEntry(0, 0);
    // 21 is 5p (0x10 + 5) and 0x8000 marks the red five. The plain 5p that follows has the same
    // kind, so it neither takes a second entry nor clears the riichi flag.
    EXPECT_EQ(S::SUTE[0], 0x4000 | 0x8000 | 21);
    EXPECT_EQ(S::SUTE[1], 0) << "the same kind and an empty tile are ignored";
}

TEST_F(EngineDecision, AReadyClosedHandProposesRiichiWithTwoWaits) {
    // 123m 456p 789s 11z 34s and the drawn 9m: throwing 9m waits on 2s and 5s.
    table.Hand(1, "123m456p789s11z34s9m");
    // TebanThink only reads REACH_HAI; without this call there would be no candidate and no
    // riichi.
    S::CalcReach(S::TEHAI[1], S::REACH_HAI[1], S::FURO_HAI[1]);
    const int ack = Turn();
    EXPECT_EQ(ack & S::TK_MASK, S::TK_REACH);
    // The low four bits are the slot. The tile is looked up through it, so the check does not
    // depend on where the 9m lies.
    EXPECT_EQ(MahjongConst::Kind(S::TEHAI[1][ack & 0xF]), Hai("9m"));
    EXPECT_EQ(S::reach_reason[1], S::RR_ANYTIME);
}

TEST_F(EngineDecision, CallsOnTheStrongestGroup) {
    // A ready seat not in riichi whose win is refused passes; in riichi it always wins.
    table.Hand(1, "234m567m234s11z46p");
    EXPECT_EQ(Call("5p"), 0) << "no yaku: the win is refused, and a ready hand calls nothing else";
    S::YAKU_DATA[1].REACH = 1;
    EXPECT_EQ(Call("5p"), S::TK_RON);
    S::YAKU_DATA[1].REACH = 0;
    // A pair of the round wind is ponned while the seat plays openly (STATUS_TYPE below 2).
    table.Hand(1, "11z2468m2468p2s5s9s");
    // This pon is decided before the flush filter, so STATUS_SOME needs no change here.
    EXPECT_EQ(Call("1z"), Hai("1z") + S::TK_PON);
    EXPECT_EQ(Call("1z", 0), 0) << "nothing but ron off an empty wall";
    // A closed hand holding three proposes no open kan; with a meld it does.
    table.Hand(1, "111m2468p2468s5z");
    // With the threshold at 0 the flush filter lets the call through, so the pass does not come
    // from there.
    S::STATUS_SOME[1] = 0;
    EXPECT_EQ(Call("1m") & S::TK_MASK, 0);
    table.Hand(1, "111m2468p5z p222s");
    // The meld makes F_COUNT at least 1, the condition for an open kan.
    EXPECT_EQ(Call("1m"), Hai("1m") + S::TK_MINKAN);
}

TEST_F(EngineDecision, CallCodesFromTheOrderGroup) {
    table.Hand(1, "46m2468p2468s5z7z");
    S::STATUS_SOME[1] = 0;
    // ORDER is normally left by the seat's own turn; here it is set by hand so that the call code
    // is tested without an evaluation.
    S::THINK_BUFF[1].ORDER[0] = Hai("4m");
    S::THINK_BUFF[1].ORDER[1] = Hai("6m");
    S::THINK_BUFF[1].ORDER[2] = 0;
    EXPECT_EQ(Call("5m"), Hai("4m") + S::TK_CHI) << "a kanchan completed by the middle tile";
    S::THINK_BUFF[1].ORDER[0] = Hai("0m");
    EXPECT_EQ(Call("5m"), 0) << "a red five in ORDER matches no pattern";
}

// The greedy hand evaluation as it stood: every position weighed again after each block it takes.
int HaiHyokaByFullScan(const MJLogicYaku& yaku, const TehaiArray& tehai, const WampaiArray& wampai,
                       const S::Think& think, const TehaiArray& decomposition, bool lonesFull) {
    TehaiArray work = decomposition;
    int c = 0;
    for (int t : work) c += t != 0;
    for (S::Eval& e : S::HYOKA_BUFF) e.Clear();
    // Integer division drops the remainder towards zero: 14 or 13 tiles allow 5 blocks, 11 allow 4
    // and 8 allow 3. Groups beyond that are still stored but add nothing to the sum.
    int blocks = 5 + (c - 14) / 3;
    int sum = 0;
    int i = 0;
    S::Eval scratch;
    while (work[0] != 0 && i < 16) {
        int bestQ = 0, bestValue = 0;
        bool any = false;
        for (int q = 0; q < S::LEN_TEHAI && work[q] != 0; ++q) {
            const int v = S::check_all(yaku, wampai, think, work, q, false, scratch, lonesFull, 0);
            // The first position is taken whatever its value, and a tie keeps the earlier one. An
            // evaluation that breaks ties differently would build other groups.
            if (!any || v > bestValue) {
                bestQ = q;
                bestValue = v;
                any = true;
            }
        }
        // The trial calls write to scratch; this one passes true and writes the group to
        // HYOKA_BUFF. Afterwards the hand is packed, since the scan stops at the first gap.
        const int value =
            S::check_all(yaku, wampai, think, work, bestQ, true, S::HYOKA_BUFF[i], lonesFull, 0);
        S::pack(work);
        if (blocks > 0) {
            sum += value;
            --blocks;
        }
        ++i;
    }
    if (i < 16) S::HYOKA_BUFF[i].Clear();
    // The new score is set after the sum is complete, so it changes the group but not the returned
    // value.
    if (i == 4 && S::HYOKA_BUFF[3].TYPE == 16) {
        bool partials = true;
        for (int g = 0; g < 3; ++g) partials &= S::HYOKA_BUFF[g].TYPE == 32 || S::HYOKA_BUFF[g].TYPE == 48;
        if (partials) S::HYOKA_BUFF[3].SCORE = 5000;
    }
    // One bit per kind. A tile of the original hand counts as left over only if no group contains
    // its kind, so 3, 6, 9 or 12 such tiles earn the 1000 and none earns nothing.
    uint64_t used = 0;
    for (int g = 0; g < i; ++g)
        for (int tile : S::HYOKA_BUFF[g].HAI)
            if (tile != 0) used |= uint64_t{1} << MahjongConst::Kind(tile);
    int left = 0;
    for (int code : tehai)
        left += MahjongConst::Kind(code) != 0 && (used >> MahjongConst::Kind(code) & 1) == 0;
    return left == 3 || left == 6 || left == 9 || left == 12 ? sum + 1000 : sum;
}

// Dealt hands of every seat with a drawn tile, every decomposition (and the hand itself, with gaps), in
// both lone-tile weightings and think levels: the evaluation that weighs only the changed positions gives
// the full scan's value and groups.
TEST(HandEvaluation, WeighsAsAFullScanAfterEveryBlock) {
    int evaluations = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        test::CpuTable table(seed);
        for (int seat = 0; seat < 4; ++seat) {
            S::WHO = seat;
            S::STATUS_SOME[seat] = static_cast<uint8_t>(seed % 3 == 0 ? 8 : 14);
            TehaiArray hand = S::TEHAI[seat];
            // A hand with an empty last slot is filled up, so that the evaluation sees a full
            // turn's hand.
            if (hand[13] == 0) hand[13] = S::WAMPAI[static_cast<int>(seed % 4)];
            S::THINK_BUFF[seat].LEVEL = static_cast<int>(seed % 2) * 3;
            const int side = S::mentsu_bunkai(hand);
            std::vector<TehaiArray> works;
            for (int e = 0; e < 16 && S::BUNKAI_WORK[side][e][0] != 0; ++e)
                works.push_back(S::BUNKAI_WORK[side][e]);
            TehaiArray gaps = hand;
            // The gap moves through slots 0 to 12. At slot 0 the reference finds no group at all;
            // elsewhere its first scan sees only the tiles before the gap.
            gaps[static_cast<int>(seed % 13)] = 0;
            works.push_back(gaps);
            for (const TehaiArray& work : works) {
                for (bool lonesFull : {false, true}) {
                    const int value = S::hai_hyoka(S::YAKU_DATA[seat], hand, S::WAMPAI, S::THINK_BUFF[seat],
                                                   work, lonesFull);
                    // A copy is needed because the reference writes its groups to the same buffer.
                    const auto groups = S::HYOKA_BUFF;
                    const int reference = HaiHyokaByFullScan(S::YAKU_DATA[seat], hand, S::WAMPAI,
                                                             S::THINK_BUFF[seat], work, lonesFull);
                    ASSERT_EQ(value, reference) << "seed " << seed << " seat " << seat;
                    // All 16 entries are compared, so data left behind the last group would also
                    // fail.
                    for (int g = 0; g < 16; ++g) {
                        ASSERT_EQ(groups[g].SCORE, S::HYOKA_BUFF[g].SCORE)
                            << "seed " << seed << " group " << g;
                        ASSERT_EQ(groups[g].TYPE, S::HYOKA_BUFF[g].TYPE) << "seed " << seed << " group " << g;
                        ASSERT_EQ(groups[g].HAI, S::HYOKA_BUFF[g].HAI) << "seed " << seed << " group " << g;
                        ASSERT_EQ(groups[g].MTYPE, S::HYOKA_BUFF[g].MTYPE)
                            << "seed " << seed << " group " << g;
                    }
                    ++evaluations;
                }
            }
        }
    }
    // The 240 hands give 480 evaluations from the gap variant alone, so passing 1000 needs more
    // than 260 decompositions and shows that the bunkai step really supplied them.
    EXPECT_GT(evaluations, 1000);
}

TEST(HaiFound, EachSearchTileNeedsItsOwnSlot) {
    TehaiArray hand{};
    hand[0] = 5;
    hand[1] = 5;
    EXPECT_TRUE(S::HaiFound({{5, 5, 0, 0}}, hand));
    // Two held copies cannot serve three search tiles.
    EXPECT_FALSE(S::HaiFound({{5, 5, 5, 0}}, hand));
    EXPECT_FALSE(S::HaiFound({{0, 0, 0, 0}}, hand));
}

}  // namespace
}  // namespace morvane::mahjong
