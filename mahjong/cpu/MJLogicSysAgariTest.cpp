#include <gtest/gtest.h>

#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

TEST(WinValue, ByHanAndFu) {
    S::ResetAll();
    S::WHO = 1;
    S::OYA = 0;
    struct Case {
        int han, fu, kiriage, points;
    };
    const Case cases[] = {
        {1, 20, 0, 0},     {1, 30, 0, 1000},   {1, 32, 0, 1300},   {1, 25, 0, 0},     {2, 25, 0, 1600},
        {4, 30, 0, 7700},  {4, 30, 1, 8000},   {3, 60, 1, 8000},   {3, 70, 1, 8000},  {5, 30, 0, 8000},
        {6, 30, 0, 12000}, {11, 40, 0, 24000}, {13, 40, 0, 32000}, {2, 170, 0, 8000},
    };
    for (const Case& c : cases) {
        S::MAH_RULE.RULE_KIRIAGE = static_cast<uint8_t>(c.kiriage);
        EXPECT_EQ(S::YakuScore(c.han * 256 + c.fu), c.points)
            << c.han << " han " << c.fu << " fu " << c.kiriage;
    }
    S::MAH_RULE.RULE_KIRIAGE = 0;
    S::WHO = 0;
    EXPECT_EQ(S::YakuScore(3 * 256 + 40), 7700) << "the dealer's table";
}

// Seat 1 waits on 5p with all simples: a ron worth 1 han 40 fu, 1300 points.
class WinAcceptance : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetWampai(Hai("6z"), 0);
        table.Hand(1, "234m567m234s66s46p");
        S::WHO = 1;
        yaku = S::YAKU_DATA[1];
        yaku.RON = Hai("5p");
    }
    // Scores of seats 0-3, ranked by score.
    void Scores(int s0, int s1, int s2, int s3) {
        const int s[4] = {s0, s1, s2, s3};
        for (int i = 0; i < 4; ++i) {
            S::STATUS_SCORE[i] = s[i];
            int rank = 0;
            for (int j = 0; j < 4; ++j) rank += s[j] > s[i] || (s[j] == s[i] && j < i);
            S::STATUS_RANK[i] = static_cast<uint8_t>(rank);
        }
    }
    int Decide() {
        S::agari_reason[1] = 0;
        YakuListArray list{};
        return S::If_agari(yaku, S::TEHAI[1], S::FURO_HAI[1], S::FURO_TYPE[1], S::WAMPAI, list, S::MAH_RULE);
    }
    test::CpuTable table;
    MJLogicYaku yaku;
};

TEST_F(WinAcceptance, ByStageGapAndOwnScore) {
    struct Case {
        int ba, kyoku, s0, s1, s2, s3, accept, reason;
    };
    const Case cases[] = {
        // Stage 3: 15000 points and the top 25000 ahead takes anything; 25001 ahead needs 2600.
        {0, 0, 40000, 15000, 25000, 20000, 2, S::AR_TARGET},
        {0, 0, 40001, 15000, 24999, 20000, 0, S::AR_TARGET_LOW},
        // Stage 5: 18000 points, 9000 behind takes anything; 9001 behind needs 2000.
        {0, 2, 27000, 18000, 20000, 20000, 2, S::AR_TARGET},
        {0, 2, 27001, 18000, 20000, 20000, 0, S::AR_TARGET_LOW},
        // Below 18000 at stage 6 needs 3900.
        {0, 3, 25000, 17000, 20000, 20000, 0, S::AR_TARGET_LOW},
        // Stage 7: the top seat always takes it; a win that passes the top is taken.
        {1, 0, 20000, 30000, 20000, 20000, 1, S::AR_LSTOP},
        {1, 0, 26000, 25000, 20000, 20000, 2, S::AR_LSREV},
        // Stage 7, 2nd, more than 12100 behind: taken; 5000 behind: it needs 3900.
        {1, 0, 45000, 30000, 10000, 10000, 1, S::AR_LSLOSE},
        {1, 0, 30000, 25000, 20000, 20000, 0, S::AR_KODAMA},
        // Any stage above 7 refuses a non-dealer without a reason.
        {1, 1, 30000, 25000, 20000, 20000, 0, 0},
    };
    for (const Case& c : cases) {
        S::BA = c.ba;
        S::KYOKU = c.kyoku;
        Scores(c.s0, c.s1, c.s2, c.s3);
        const std::string what = "ba " + std::to_string(c.ba) + " kyoku " + std::to_string(c.kyoku) + " " +
                                 std::to_string(c.s0) + "/" + std::to_string(c.s1);
        EXPECT_EQ(Decide(), c.accept) << what;
        EXPECT_EQ(S::agari_reason[1], c.reason) << what;
    }
}

TEST_F(WinAcceptance, TheDealerTakesItsWins) {
    S::OYA = 1;
    table.field().lastOya = 1;
    Scores(45000, 15000, 20000, 20000);
    EXPECT_EQ(Decide(), 1);
    EXPECT_EQ(S::agari_reason[1], S::AR_OYA);
}

TEST_F(WinAcceptance, NoYakuNoWinAndNoReason) {
    table.Hand(1, "234m567m234s11z46p");  // no yaku on 5p
    yaku = S::YAKU_DATA[1];
    yaku.RON = Hai("5p");
    Scores(25000, 25000, 25000, 25000);
    EXPECT_EQ(Decide(), 0);
    EXPECT_EQ(S::agari_reason[1], 0);
}

}  // namespace
}  // namespace morvane::mahjong
