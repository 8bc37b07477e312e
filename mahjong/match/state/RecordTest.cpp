#include "mahjong/match/state/Record.h"

#include <gtest/gtest.h>

#include <vector>

#include "mahjong/rules/AgariResult.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/RyukyokuResult.h"
#include "mahjong/rules/YakuData.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

AgariResult Win(int seat, bool ron, std::vector<YakuData> yaku, int han, int junme) {
    AgariResult win;
    win.whoWin = seat;
    win.isRon = ron;
    win.han = han;
    win.junme = junme;
    for (const YakuData& y : yaku) win.yakuList.Add(y);
    return win;
}

YakuData Yaku(int id, int han) {
    return YakuData(id, han, han, "", id);
}

int32_t YakuCount(const Record& record, int id) {
    for (const Record::Yaku& y : record.yakuList) {
        if (y.id == id) return y.cnt;
    }
    return 0;
}

// The local player's wins of a match add up: each yaku once, value tiles and dora by their han; the
// turn is the latest win's; the dora the most of one win; each limit and yakuman multiple once.
TEST(Record, TheLocalPlayersWinsAddUp) {
    S::ResetAll();
    Record record;
    S::YAKU_DATA[2].REACH = 1;
    AgariResult haneman = Win(2, false,
                              {Yaku(S::YAKU_REACH, 1), Yaku(S::YAKU_MENZEN_TSUMO, 1), Yaku(S::YAKU_FANPAI, 2),
                               Yaku(S::YAKU_DORA, 3)},
                              7, 9);
    haneman.manganCount = 2;
    record.CountAgari(haneman);
    S::YAKU_DATA[2].REACH = 0;
    AgariResult ron = Win(2, true, {Yaku(S::YAKU_TANYAO, 1), Yaku(S::YAKU_DORA, 1)}, 2, 12);
    record.CountAgari(ron);
    AgariResult doubleYakuman =
        Win(2, true, {Yaku(S::YAKU_DAISANGEN, 13), Yaku(S::YAKU_TSUUIISOU, 13)}, 26, 5);
    doubleYakuman.manganCount = 6;
    doubleYakuman.yakumanCount = 2;
    record.CountAgari(doubleYakuman);
    // Thirteen han without a yakuman yaku.
    AgariResult counted = Win(2, false, {Yaku(S::YAKU_CHINITSU, 6), Yaku(S::YAKU_DORA, 7)}, 13, 14);
    counted.manganCount = 5;
    counted.yakumanCount = 1;
    record.CountAgari(counted);

    EXPECT_EQ(YakuCount(record, S::YAKU_REACH), 1);
    EXPECT_EQ(YakuCount(record, S::YAKU_FANPAI), 2);
    EXPECT_EQ(YakuCount(record, S::YAKU_DORA), 11);
    EXPECT_EQ(YakuCount(record, S::YAKU_DAISANGEN), 1);
    EXPECT_EQ(YakuCount(record, S::YAKU_CHINITSU), 1);
    EXPECT_EQ(record.yakuList.front().id, S::YAKU_REACH);
    EXPECT_EQ(record.reachAgariCnt, 1);
    EXPECT_EQ(record.tsumoAgariCnt, 2);
    EXPECT_EQ(record.ronAgariCnt, 2);
    EXPECT_EQ(record.agariDoraCnt, 11);
    EXPECT_EQ(record.maxDoraCnt, 7);
    EXPECT_EQ(record.agariHanCnt, 7 + 2 + 26 + 13);
    EXPECT_EQ(record.agariJunmeCnt, 14);
    EXPECT_EQ(record.tenpaiCnt, 4);
    EXPECT_EQ(record.manganCnt, 0);
    EXPECT_EQ(record.hanemanCnt, 1);
    EXPECT_EQ(record.yakumanCnt, 2);
    EXPECT_EQ(record.doubleYakumanCnt, 1);
    EXPECT_EQ(record.tripleYakumanCnt, 0);
    EXPECT_EQ(record.kazoeYakumanCnt, 1);
}

// Every drawn hand counts; a wall run out with the local seat ready counts its tenpai, and its own nagashi
// mangan counts as the yaku with its han.
TEST(Record, DrawnHandsCountTheirTenpaiAndOwnNagashiMangan) {
    Record record;
    const int me = 1;
    RyukyokuResult ready(C::RYUKYOKU_NORMAL);
    ready.isTempai[me] = true;
    record.CountRyukyoku(ready, me);
    RyukyokuResult noten(C::RYUKYOKU_NORMAL);
    noten.isTempai[0] = true;
    record.CountRyukyoku(noten, me);
    RyukyokuResult nagashi(C::RYUKYOKU_NAGASHIMANGAN);
    nagashi.isTempai[me] = true;
    nagashi.nagashiManganList = {Win(me, false, {}, 5, 18), Win(3, false, {}, 5, 18)};
    record.CountRyukyoku(nagashi, me);
    RyukyokuResult riichi(C::RYUKYOKU_4CHAREACH);
    riichi.isTempai[me] = true;
    record.CountRyukyoku(riichi, me);
    EXPECT_EQ(record.ryukokuCnt, 4);
    EXPECT_EQ(record.tenpaiCnt, 1);
    EXPECT_EQ(YakuCount(record, S::YAKU_NAGACHI_MANGAN), 1);
    EXPECT_EQ(record.agariHanCnt, 5);
    EXPECT_EQ(record.agariJunmeCnt, 0);
}

}  // namespace
}  // namespace morvane::mahjong
