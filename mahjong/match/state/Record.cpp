/*
 * Tallies the local player's wins, draws and glow-stick use into running counters. CountAgari and
 * CountRyukyoku both feed the yaku list through AddYakuCnt, which keeps one entry per id in order
 * of first appearance. Nearly all counts add up, so each hand is to be passed in once.
 */
#include "mahjong/match/state/Record.h"

#include <algorithm>

#include "mahjong/rules/AgariResult.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/RyukyokuResult.h"

namespace morvane::mahjong {

int32_t Record::AddYakuCnt(int32_t id, int32_t cnt) {
    for (Yaku& y : yakuList) {
        if (y.id == id) {
            y.cnt += cnt;
            return y.cnt;
        }
    }
    yakuList.push_back({id, cnt});
    return cnt;
}

void Record::CountAgari(const AgariResult& win) {
    for (const YakuData& yaku : win.yakuList) {
        // Value tiles and dora count their han; every other yaku counts once.
        const bool byHan = yaku.yakuId == MJLogicSys::YAKU_FANPAI || yaku.yakuId == MJLogicSys::YAKU_DORA;
        AddYakuCnt(yaku.yakuId, byHan ? yaku.han : 1);
    }
    if (win.IsReach()) ++reachAgariCnt;
    if (win.IsRon()) {
        ++ronAgariCnt;
    } else {
        ++tsumoAgariCnt;
    }
    const int dora = win.CountDora();
    agariDoraCnt += dora;
    maxDoraCnt = std::max(maxDoraCnt, dora);
    agariHanCnt += win.han;
    agariJunmeCnt = win.junme;
    // A win implies a ready hand, so it counts here just as a ready draw does in CountRyukyoku.
    ++tenpaiCnt;
    if (win.yakumanCount <= 0) {
        // A manganCount of 1 to 4 picks the counter: 2 gives limits[1], hanemanCnt, while 0 adds
        // to none.
        int32_t* limits[] = {&manganCnt, &hanemanCnt, &baimanCnt, &sanbaimanCnt};
        if (win.manganCount >= 1 && win.manganCount <= 4) ++*limits[win.manganCount - 1];
        return;
    }
    ++yakumanCnt;
    // A single yakuman is counted in yakumanCnt alone; a yakumanCount of 2 also adds to
    // multiples[0], doubleYakumanCnt.
    int32_t* multiples[] = {&doubleYakumanCnt, &tripleYakumanCnt, &yonbaiYakumanCnt, &gobaiYakumanCnt,
                            &rokubaiYakumanCnt};
    if (win.yakumanCount >= 2 && win.yakumanCount <= 6) ++*multiples[win.yakumanCount - 2];
    if (win.IsKazoeYakuman()) ++kazoeYakumanCnt;
}

void Record::CountRyukyoku(const RyukyokuResult& draw, int me) {
    ++ryukokuCnt;
    if (draw.ryukyokuId == MahjongConst::RYUKYOKU_NORMAL) {
        // The range test must come first, since me indexes isTempai.
        if (draw.isTempai.InRange(me) && draw.isTempai[me]) ++tenpaiCnt;
        return;
    }
    if (draw.ryukyokuId != MahjongConst::RYUKYOKU_NAGASHIMANGAN) return;
    for (const AgariResult& win : draw.NagashiManganList()) {
        // The list can hold other seats' wins too. The local one adds its han, but no tsumo, ron
        // or tenpai count.
        if (win.whoWin != me) continue;
        AddYakuCnt(MJLogicSys::YAKU_NAGACHI_MANGAN, 1);
        agariHanCnt += win.han;
    }
}

void Record::UseCyalume(int32_t cyalumeId) {
    for (ConsumeCyalume& c : ConsumeCyalumeList) {
        if (c.cyalumeId == cyalumeId) {
            ++c.cnt;
            return;
        }
    }
    ConsumeCyalumeList.push_back({cyalumeId, 1});
}

}  // namespace morvane::mahjong
