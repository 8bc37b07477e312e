/*
 * Scores a hand by running the engine's GetAgariYaku and turning the id and han pairs it leaves in
 * YAKU_LIST into named table entries. The public overloads all lead to Evaluate: one takes the
 * tile from the field, the next takes the seat's own rows once the seat index is checked. Evaluate
 * works through the shared static state of MJLogicSys, set before the engine call and put back at
 * the end, so evaluations must not overlap.
 */
#include "mahjong/rules/YakuCounter.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

YakuCounter YakuCounter::_instance;

// The yaku table, by id: closed and open han as the win screen shows them, display name, member voice.
// Ids 30 and 34 have no yaku.
YakuCounter::YakuCounter()
    : table_{{
          {1, 2, 0, "ダブル立直", 48},
          {2, 1, 0, "立直", 25},
          {3, 1, 0, "一発", 26},
          {4, 1, 1, "海底摸月", 34},
          {5, 1, 1, "河底撈魚", 35},
          {6, 1, 0, "門前清自摸和", 27},
          {7, 1, 1, "嶺上開花", 32},
          {8, 1, 1, "槍槓", 33},
          {9, 1, 1, "断幺九", 28},
          {10, 1, 0, "平和", 29},
          {11, 1, 0, "一盃口", 30},
          {12, 2, 1, "三色同順", 37},
          {13, 2, 2, "三色同刻", 45},
          {14, 2, 1, "一気通貫", 38},
          {15, 2, 2, "三暗刻", 43},
          {16, 2, 2, "三槓子", 46},
          {17, 2, 2, "対々和", 42},
          {18, 2, 0, "七対子", 41},
          {19, 2, 2, "小三元", 47},
          {20, 3, 2, "混一色", 49},
          {21, 2, 2, "混老頭", 44},
          {22, 2, 1, "混全帯幺九", 39},
          {23, 3, 2, "純全帯幺九", 50},
          {24, 3, 0, "二盃口", 51},
          {25, 6, 5, "清一色", 53},
          {26, 2, 2, "連風牌", 40},
          {27, 1, 1, "翻牌", 31},
          {28, 1, 1, "ドラ", 36},
          {29, 5, 5, "流し満貫", 52},
          {31, 8, 0, "人和", 54},
          {32, 13, 0, "天和", 64},
          {33, 13, 0, "地和", 65},
          {35, 13, 0, "国士無双", 55},
          {36, 13, 0, "大三元", 57},
          {37, 13, 0, "小四喜", 59},
          {38, 26, 0, "大四喜", 66},
          {39, 13, 0, "清老頭", 61},
          {40, 13, 0, "四暗刻", 56},
          {41, 13, 0, "四槓子", 62},
          {42, 13, 0, "字一色", 58},
          {43, 13, 0, "緑一色", 60},
          {44, 13, 0, "九蓮宝燈", 63},
          {45, 26, 0, "国士無双13面待ち", 67},
          {46, 26, 0, "四暗刻単騎待ち", 68},
          {47, 26, 0, "九蓮宝燈9面待ち", 69},
      }} {
    // The fill must come first, since -1 marks an id as free: a repeated id keeps its first
    // position. Id 31 gets position 29, because id 30 has no row.
    index_.fill(-1);
    for (int i = 0; i < kTableSize; ++i) {
        const int id = table_[static_cast<size_t>(i)].yakuId;
        if (id > 0 && id < static_cast<int>(index_.size()) && index_[static_cast<size_t>(id)] < 0)
            index_[static_cast<size_t>(id)] = static_cast<int8_t>(i);
    }
}

const YakuData* YakuCounter::GetYakuData(int yakuId) const {
    if (yakuId <= 0 || yakuId >= static_cast<int>(index_.size())) return nullptr;
    const int i = index_[static_cast<size_t>(yakuId)];
    return i < 0 ? nullptr : &table_[static_cast<size_t>(i)];
}

AgariResult YakuCounter::count(int who, bool preCheck) {
    const FieldData* table = &FieldData::Current();
    return countWithHai(table ? table->ronTargetHai : 0, who, preCheck);
}

AgariResult YakuCounter::countWithHai(int agariHaiId, int who, bool preCheck) {
    if (!MJLogicSys::TEHAI.InRange(who)) {
        MJIndexFault(who, 4);
        return AgariResult();
    }
    return countWithHai(agariHaiId, who, MJLogicSys::TEHAI[who], MJLogicSys::FURO_HAI[who],
                        MJLogicSys::FURO_TYPE[who], MJLogicSys::YAKU_DATA[who], preCheck);
}

int YakuCounter::CalcMachiCount(TehaiArray& arrayTehai, const FuroHaiArray& arrayFuroHai) {
    // The drawn tile is lifted out so that the waits are those of the hand before the draw, then
    // put back, as the array is the caller's own.
    const int drawn = arrayTehai[13];
    arrayTehai[13] = 0;
    HaiList16 waits;
    const int n = MJLogicSys::CalcTempai(arrayTehai, waits, arrayFuroHai, false);
    arrayTehai[13] = drawn;
    return n;
}

AgariResult YakuCounter::countWithHai(int ronHaiId, int who, TehaiArray& arrayTehai,
                                      FuroHaiArray& arrayFuroHai, FuroTypeArray& arrayFuroType,
                                      const MJLogicYaku& paramYakuData, bool preCheck) {
    if (!MJLogicSys::TEHAI.InRange(who)) {
        MJIndexFault(who, 4);
        return AgariResult();
    }
    return Evaluate(ronHaiId, who, arrayTehai, arrayFuroHai, arrayFuroType, paramYakuData, preCheck);
}

AgariResult YakuCounter::Evaluate(int ronHaiId, int who, TehaiArray& arrayTehai, FuroHaiArray& arrayFuroHai,
                                  FuroTypeArray& arrayFuroType, const MJLogicYaku& paramYakuData,
                                  bool preCheck) {
    const int savedWho = MJLogicSys::WHO, savedOya = MJLogicSys::OYA;
    const bool savedRonned = MJLogicSys::ronned;
    const uint8_t savedDora = MJLogicSys::MAH_RULE.RULE_DORA;
    MJLogicSys::WHO = who;

    // Works on a copy, so the caller's record keeps its own RON.
    MJLogicYaku data = paramYakuData;
    data.RON = ronHaiId;
    MJLogicSys::ronned = ronHaiId != 0;
    if (preCheck) MJLogicSys::MAH_RULE.RULE_DORA = 2;

    // An added kan keeps its fourth tile in position 4; for the evaluation it counts as position 3.
    bool added[4] = {false, false, false, false};
    for (int slot = 0; slot < 4; ++slot) {
        // For slot 2 this copies element 14 into element 13.
        if (arrayFuroType[slot] == 1 && arrayFuroHai[slot * 5 + 4] != 0) {
            arrayFuroHai[slot * 5 + 3] = arrayFuroHai[slot * 5 + 4];
            added[slot] = true;
        }
    }
    const int value =
        MJLogicSys::GetAgariYaku(data, arrayTehai, arrayFuroHai, arrayFuroType, MJLogicSys::WAMPAI,
                                 MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE);
    // Undone by clearing, not from a saved value, so position 3 of an added kan must be empty on
    // entry.
    for (int slot = 0; slot < 4; ++slot)
        if (added[slot]) arrayFuroHai[slot * 5 + 3] = 0;

    const YakuCounter& self = _instance;
    // A dealer's win on the first draw keeps the plain yakuman: the wait-based upgrades below are
    // skipped.
    const bool dealerFirstDraw = MJLogicSys::WHO == MJLogicSys::OYA && data.ICHIJUN && ronHaiId == 0;
    const int winKind = MahjongConst::Kind((ronHaiId != 0 ? ronHaiId : arrayTehai[13]));
    YakuDataList named;
    bool chiitoi = false;
    bool yakuman = false;
    for (int i = 0; i < 16; ++i) {
        const int id = MJLogicSys::YAKU_LIST[i * 2];
        const int h = MJLogicSys::YAKU_LIST[i * 2 + 1];
        // An empty pair is skipped, not taken as the end of the list.
        if (id == 0) continue;
        int upgrade = 0;
        if (id == MJLogicSys::YAKU_KOKUSHIMUSO && !dealerFirstDraw &&
            CalcMachiCount(arrayTehai, arrayFuroHai) == 13)
            upgrade = MJLogicSys::YAKU_KOKUSHIMUSO_13MEN;
        if (id == MJLogicSys::YAKU_SUANKO && !dealerFirstDraw) {
            // One copy of the winning kind in the first 13 slots means the tile completed the
            // pair. With 88s held and 8s drawn there are two, so it completed a triplet and the id
            // stays.
            int copies = 0;
            for (int s = 0; s < 13; ++s)
                if (arrayTehai[s] != 0 && MahjongConst::Kind(arrayTehai[s]) == winKind) ++copies;
            if (copies == 1) upgrade = MJLogicSys::YAKU_SUANKO_TANKI;
        }
        if (id == MJLogicSys::YAKU_CHURENPOUTOU && !dealerFirstDraw &&
            CalcMachiCount(arrayTehai, arrayFuroHai) == 9)
            upgrade = MJLogicSys::YAKU_CHURENPOUTOU_9MEN;
        if (id == MJLogicSys::YAKU_CHITOITU) chiitoi = true;
        if (id >= MJLogicSys::YAKUMAN_MIN_ID) yakuman = true;
        const YakuData* entry = self.GetYakuData(upgrade != 0 ? upgrade : id);
        if (!entry) continue;
        YakuData y = entry->clone();
        // Without an upgrade the engine's han replaces both table values, so an open id 12 counts
        // 1, not 2; an upgraded entry keeps the table's 26.
        if (upgrade == 0) y.han = y.naki = h;
        named.Add(y);
    }
    // Renho needs a first go-around ron by a non-dealer and no yakuman; it joins the engine's yaku
    // with the table's 8 han.
    if (!yakuman && ronHaiId != 0 && data.ICHIJUN && MJLogicSys::WHO != MJLogicSys::OYA) {
        if (const YakuData* renho = self.GetYakuData(MJLogicSys::YAKU_RENHO)) named.Add(renho->clone());
    }
    int hanTotal = 0;
    for (const YakuData& y : named) hanTotal += y.han;
    int fu = value & 0xFF;
    // Rounds up to the next ten: 32 gives 41 / 10 * 10 = 40, while 30 stays 30. Seven pairs keep
    // their 25.
    if (!chiitoi) fu = (fu + 9) / 10 * 10;

    AgariResult result(named, fu, hanTotal, who, ronHaiId != 0);
    result.agariHai = ronHaiId != 0 ? ronHaiId : arrayTehai[13];

    // An early return added above would skip this and leave the seat, ron flag and dora rule
    // changed for the next caller. YAKU_LIST is not restored.
    MJLogicSys::WHO = savedWho;
    MJLogicSys::ronned = savedRonned;
    MJLogicSys::OYA = savedOya;
    MJLogicSys::MAH_RULE.RULE_DORA = savedDora;
    return result;
}

}  // namespace morvane::mahjong
