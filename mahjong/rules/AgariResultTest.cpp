#include "mahjong/rules/AgariResult.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <initializer_list>
#include <memory>
#include <utility>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/YakuCounter.h"
#include "mahjong/testing/Refusal.h"
#include "mahjong/testing/TestMatch.h"

namespace morvane::mahjong {
namespace {

YakuDataList Yaku(std::initializer_list<std::pair<int, int>> rows) {
    YakuDataList list;
    for (auto [id, han] : rows) {
        YakuData y = YakuCounter::Instance()->GetYakuData(id)->clone();
        y.han = y.naki = han;
        list.Add(y);
    }
    return list;
}

int RoundUp100(int x) {
    return (x + 99) / 100 * 100;
}

class AgariResultTest : public ::testing::Test {
protected:
    // The table of the current match: a fresh, empty one for each test.
    test::TestMatch match_;

    void SetUp() override {
        MJLogicSys::ResetAll();
        table().playerList.clear();
        for (int s = 0; s < 4; ++s) table().playerList.push_back(std::make_unique<NetPlayer>(s));
        table().lastOya = MJLogicSys::OYA = 0;
        table().lastPlayerIndex = 3;
        for (int s = 0; s < 4; ++s) MJLogicSys::STATUS_SCORE[s] = 25000;
    }
    static FieldData& table() { return FieldData::Current(); }
};

// Every cell below a limit against base = fu x 2^(han + 2), paid x6 / x4 / x2 / x1 and rounded up to
// 100, except the one cell every peer pays as 4900 / 2500 / 1300.
TEST_F(AgariResultTest, PaysTheFormulaBelowTheLimits) {
    const YakuDataList none;
    for (int han = 1; han <= 4; ++han) {
        for (int fu = 20; fu <= 160; fu += (fu == 20 ? 5 : (fu == 25 ? 5 : 10))) {
            const int base = fu * (1 << (han + 2));
            if (base >= 2000 || (han == 4 && fu >= 40) || (han == 3 && fu >= 70)) continue;  // limits
            for (bool ron : {true, false}) {
                if ((ron && fu == 20) || (han == 1 && fu <= 25) || (!ron && han == 2 && fu == 25)) continue;
                const bool odd = han == 1 && fu == 150;
                AgariResult ko(none, fu, han, 1, ron);
                AgariResult oya(none, fu, han, 0, ron);
                if (ron) {
                    EXPECT_EQ(ko.point, odd ? 4900 : RoundUp100(base * 4)) << han << " han " << fu;
                    EXPECT_EQ(oya.point, RoundUp100(base * 6)) << han << " han " << fu;
                } else {
                    EXPECT_EQ(ko.point, odd ? 1300 : RoundUp100(base)) << han << " han " << fu;
                    EXPECT_EQ(ko.pointOya, odd ? 2500 : RoundUp100(base * 2)) << han << " han " << fu;
                    EXPECT_EQ(oya.point, RoundUp100(base * 2)) << han << " han " << fu;
                    EXPECT_EQ(oya.amount, 3 * oya.point);
                }
            }
        }
    }
}

// Every cell of the payment tables from the formula beside them: base = fu x 2^(han + 2) times the table's
// share, rounded up to 100 and held at the mangan payment; 1 han 150 fu pays 4900 / 2500 / 1300 to a
// non-dealer instead; hands that never occur hold 0. The limit tables: mangan, haneman, baiman, sanbaiman
// and yakuman 1 to 6 times, as base 2000, 3000, 4000, 6000 and 8000 x k, times the share.
TEST(PaymentTables, EveryCellFollowsTheFormula) {
    struct Table {
        const char* name;
        const MJArray<int16_t, 64>& cells;
        const MJArray<int, 10>& limits;
        int share;
        bool ron;
        int odd150;  // the 1 han 150 fu cell, or 0 when it follows the formula
    };
    const Table tables[] = {
        {"dealer ron", AgariResult::Score_table_OYA_RON, AgariResult::Score_table_mangan_OYA_RON, 6, true, 0},
        {"non-dealer ron", AgariResult::Score_table_KO_RON, AgariResult::Score_table_mangan_KO_RON, 4, true,
         4900},
        {"dealer self-draw, each", AgariResult::Score_table_OYA_ALL, AgariResult::Score_table_mangan_OYA_2, 2,
         false, 0},
        {"non-dealer self-draw, dealer", AgariResult::Score_table_KO_TUMO_OYA,
         AgariResult::Score_table_mangan_OYA_1, 2, false, 2500},
        {"non-dealer self-draw, non-dealer", AgariResult::Score_table_KO_TUMO_KO,
         AgariResult::Score_table_mangan_KO_1, 1, false, 1300},
    };
    const int limitBase[10] = {2000, 3000, 4000, 6000, 8000, 16000, 24000, 32000, 40000, 48000};
    for (const Table& t : tables) {
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(t.limits[k], limitBase[k] * t.share) << t.name << " limit " << k;
        for (int han = 1; han <= 4; ++han) {
            for (int f = 0; f < 16; ++f) {
                const int fu = f == 0 ? 20 : (f == 1 ? 25 : (f + 1) * 10);
                // No ron has 20 fu; seven pairs (25 fu) have 2 han, 3 with a self-draw; a self-draw of
                // 20 fu has 2 han.
                const bool never = t.ron ? fu == 20 || (fu == 25 && han < 2)
                                         : (fu == 20 && han < 2) || (fu == 25 && han < 3);
                const int formula = std::min(RoundUp100(fu * (1 << (han + 2)) * t.share), t.limits[0]);
                const int expected =
                    never ? 0 : (han == 1 && fu == 150 && t.odd150 != 0 ? t.odd150 : formula);
                EXPECT_EQ(t.cells[(han - 1) * 16 + f], expected)
                    << t.name << ": " << han << " han " << fu << " fu";
            }
        }
    }
}

TEST_F(AgariResultTest, AddsCounterSticksAndRiichiSticks) {
    const struct {
        int fu, han, who;
        bool ron;
        int honba, kiriage, amount, point, pointOya;
    } cases[] = {
        {30, 1, 1, true, 2, 0, 1000, 1600, 0},
        {30, 1, 1, false, 0, 0, 1100, 300, 500},
        {30, 1, 1, false, 1, 0, 1100, 400, 600},
        {20, 2, 0, false, 0, 0, 2100, 700, 0},
        {30, 4, 1, true, 0, 0, 7700, 7700, 0},
        {30, 4, 1, true, 0, 1, 8000, 8000, 0},
        {40, 4, 1, true, 0, 0, 8000, 8000, 0},
        {0, 5, 1, false, 0, 0, 8000, 2000, 4000},  // nagashi mangan of a non-dealer
        {0, 5, 0, false, 1, 0, 12000, 4100, 0},    // and of the dealer, with a counter stick
    };
    for (const auto& c : cases) {
        MJLogicSys::honba = c.honba;
        MJLogicSys::taku_ree = 2;
        MJLogicSys::MAH_RULE.RULE_KIRIAGE = static_cast<uint8_t>(c.kiriage);
        AgariResult r(YakuDataList(), c.fu, c.han, c.who, c.ron);
        EXPECT_EQ(r.amount, c.amount) << c.han << " han " << c.fu;
        EXPECT_EQ(r.point, c.point) << c.han << " han " << c.fu;
        EXPECT_EQ(r.pointOya, c.pointOya) << c.han << " han " << c.fu;
        EXPECT_EQ(r.RealGainPoints(), c.amount + c.honba * 300 + 2000);
    }
}

TEST_F(AgariResultTest, SetsLimitLevels) {
    const struct {
        int han;
        YakuDataList list;
        int level, koRon;
    } cases[] = {
        {5, {}, 1, 8000},
        {7, {}, 2, 12000},
        {10, {}, 3, 16000},
        {12, {}, 4, 24000},
        {14, {}, 5, 32000},  // counted yakuman
        {26, Yaku({{45, 26}}), 6, 64000},
        {26, Yaku({{36, 13}, {42, 13}}), 6, 64000},
        {91, Yaku({{38, 26}, {46, 26}, {42, 13}, {33, 13}, {43, 13}}), 10, 192000},  // capped at six
    };
    for (const auto& c : cases) {
        AgariResult r(c.list, 30, c.han, 1, true);
        EXPECT_EQ(r.manganCount, c.level) << c.han;
        EXPECT_EQ(r.amount, c.koRon) << c.han;
    }
}

TEST_F(AgariResultTest, MakesTheFeederLiable) {
    MJLogicSys::honba = 1;
    table().player(2)->paoDaisangen = true;
    // Ron from seat 3 while seat 2 fed the third dragon: half each, the discarder carries the sticks.
    AgariResult ron(Yaku({{36, 13}}), 30, 13, 1, true);
    EXPECT_EQ(ron.whoPao, 2);
    EXPECT_EQ(ron.point, 16000 + 300);
    EXPECT_EQ(ron.pointPao, 16000);
    // Self-draw: the liable seat pays everything; a second yakuman is split among the losers.
    AgariResult tsumo(Yaku({{36, 13}, {42, 13}}), 30, 26, 1, false);
    EXPECT_EQ(tsumo.pointPao, 32000 + 300);
    EXPECT_EQ(tsumo.point, 8000);
    EXPECT_EQ(tsumo.pointOya, 16000);
    EXPECT_EQ(tsumo.amount, 64000);
    // The liable seat dealing in pays the whole hand alone.
    table().lastPlayerIndex = 2;
    AgariResult feeder(Yaku({{36, 13}}), 30, 13, 1, true);
    EXPECT_EQ(feeder.whoPao, 2);
    EXPECT_EQ(feeder.pointPao, 0);
    EXPECT_EQ(feeder.point, 32000 + 300);
    // Big four winds on a non-dealer self-draw.
    table().player(0)->paoDaisushi = true;
    AgariResult winds(Yaku({{38, 26}}), 30, 26, 1, false);
    EXPECT_EQ(winds.whoPao, 0);
    EXPECT_EQ(winds.pointPao, 64000 + 300);
    EXPECT_EQ(winds.point + winds.pointOya, 0);
}

TEST_F(AgariResultTest, ExecuteMovesPointsAndKeepsTheTotal) {
    MJLogicSys::taku_ree = 1;  // one stick already on the table
    MJLogicSys::honba = 2;
    table().player(2)->paoDaisangen = true;
    const struct {
        YakuDataList list;
        int han, who;
        bool ron;
    } cases[] = {
        {{}, 3, 1, true},
        {{}, 3, 1, false},
        {{}, 2, 0, false},
        {Yaku({{36, 13}}), 13, 1, false},
        {Yaku({{36, 13}}), 13, 0, true},
    };
    for (const auto& c : cases) {
        for (int s = 0; s < 4; ++s) MJLogicSys::STATUS_SCORE[s] = 25000 - (s == 3 ? 1000 : 0);
        AgariResult r(c.list, 30, c.han, c.who, c.ron);
        ASSERT_TRUE(r.Execute());
        int total = 0;
        for (int s = 0; s < 4; ++s) total += MJLogicSys::STATUS_SCORE[s];
        EXPECT_EQ(total, 100000) << c.han << " han by " << c.who;  // the stick went to the winner
        EXPECT_EQ(r.nextScore[c.who] - r.lastScore[c.who], r.RealGainPoints());
        EXPECT_EQ(r.nextRank[c.who], 0);
    }
    AgariResult nobody(YakuDataList(), 30, 1, 7, true);
    const auto scores = MJLogicSys::STATUS_SCORE;
    EXPECT_REFUSED(EXPECT_FALSE(nobody.Execute()));
    EXPECT_EQ(MJLogicSys::STATUS_SCORE, scores);
}

}  // namespace
}  // namespace morvane::mahjong
