/*
 * Works out what a winning hand is worth and who pays it, then books the payments into the
 * engine's scores. The constructor copies the hand's data and runs Calc, which tries yakuman
 * first, then the limits, then the han and fu tables. point is what the discarder or an ordinary
 * loser pays, pointOya the dealer's share of a non-dealer's self-draw, and pointPao the share of a
 * liable seat. Counter sticks go into these payments but not into amount. The engine's scores stay
 * unchanged until Execute.
 */
#include "mahjong/rules/AgariResult.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

// Payments below a limit, in points, indexed (han - 1) * 16 + f: f = 1 for 25 fu, 0 for 20 fu, else
// fu / 10 - 1. Each cell is fu x 2^(han + 2) times 6 (dealer ron), 4 (non-dealer ron), 2 (each loser of
// a dealer self-draw, and the dealer on a non-dealer self-draw) or 1 (each non-dealer on a non-dealer
// self-draw), rounded up to 100, except 1 han 150 fu: 4900 / 2500 / 1300, which every peer pays alike.
// Combinations that never occur hold 0.
const MJArray<int16_t, 64> AgariResult::Score_table_OYA_RON = {{
    0, 0,    1500,  2000,  2400,  2900,  3400,  3900,  4400,  4800,  5300,  5800,  6300,  6800,  7200,  7700,
    0, 2400, 2900,  3900,  4800,  5800,  6800,  7700,  8700,  9600,  10600, 11600, 12000, 12000, 12000, 12000,
    0, 4800, 5800,  7700,  9600,  11600, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000,
    0, 9600, 11600, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000, 12000,
}};
const MJArray<int16_t, 64> AgariResult::Score_table_KO_RON = {{
    0, 0,    1000, 1300, 1600, 2000, 2300, 2600, 2900, 3200, 3600, 3900, 4200, 4500, 4900, 5200,
    0, 1600, 2000, 2600, 3200, 3900, 4500, 5200, 5800, 6400, 7100, 7700, 8000, 8000, 8000, 8000,
    0, 3200, 3900, 5200, 6400, 7700, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000,
    0, 6400, 7700, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000,
}};
const MJArray<int16_t, 64> AgariResult::Score_table_OYA_ALL = {{
    0,    0,    500,  700,  800,  1000, 1200, 1300, 1500, 1600, 1800, 2000, 2100, 2300, 2400, 2600,
    700,  0,    1000, 1300, 1600, 2000, 2300, 2600, 2900, 3200, 3600, 3900, 4000, 4000, 4000, 4000,
    1300, 1600, 2000, 2600, 3200, 3900, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000,
    2600, 3200, 3900, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000,
}};
const MJArray<int16_t, 64> AgariResult::Score_table_KO_TUMO_OYA = {{
    0,    0,    500,  700,  800,  1000, 1200, 1300, 1500, 1600, 1800, 2000, 2100, 2300, 2500, 2600,
    700,  0,    1000, 1300, 1600, 2000, 2300, 2600, 2900, 3200, 3600, 3900, 4000, 4000, 4000, 4000,
    1300, 1600, 2000, 2600, 3200, 3900, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000,
    2600, 3200, 3900, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000,
}};
const MJArray<int16_t, 64> AgariResult::Score_table_KO_TUMO_KO = {{
    0,    0,    300,  400,  400,  500,  600,  700,  800,  800,  900,  1000, 1100, 1200, 1300, 1300,
    400,  0,    500,  700,  800,  1000, 1200, 1300, 1500, 1600, 1800, 2000, 2000, 2000, 2000, 2000,
    700,  800,  1000, 1300, 1600, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000,
    1300, 1600, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000,
}};

// The limit tables are indexed by level - 1: levels 1-4 are the limits from mangan up, levels 5-10
// are one to six yakuman. A non-dealer's ron of a single yakuman is entry 4, 32000.
const MJArray<int, 10> AgariResult::Score_table_mangan_KO_RON = {
    {8000, 12000, 16000, 24000, 32000, 64000, 96000, 128000, 160000, 192000}};
const MJArray<int, 10> AgariResult::Score_table_mangan_OYA_RON = {
    {12000, 18000, 24000, 36000, 48000, 96000, 144000, 192000, 240000, 288000}};
// This table and the next two hold single shares of a self-draw: a non-dealer's and the dealer's
// to a non-dealer winner, then each loser's to a dealer. For mangan that makes 2 x 2000 + 4000 =
// 8000 and 3 x 4000 = 12000, the same totals as by ron.
const MJArray<int, 10> AgariResult::Score_table_mangan_KO_1 = {
    {2000, 3000, 4000, 6000, 8000, 16000, 24000, 32000, 40000, 48000}};
const MJArray<int, 10> AgariResult::Score_table_mangan_OYA_1 = {
    {4000, 6000, 8000, 12000, 16000, 32000, 48000, 64000, 80000, 96000}};
const MJArray<int, 10> AgariResult::Score_table_mangan_OYA_2 = {
    {4000, 6000, 8000, 12000, 16000, 32000, 48000, 64000, 80000, 96000}};

namespace {

FieldData* Table() {
    return &FieldData::Current();
}

const Player* Seat(int who) {
    FieldData* table = Table();
    return table ? table->player(who) : nullptr;
}

}  // namespace

AgariResult::AgariResult() = default;

// Calc must run last, as it reads the fields and yaku rows set here. For a ron the discarder is
// the table's lastPlayerIndex, so the result has to be built before that value moves on.
AgariResult::AgariResult(const YakuDataList& yakuList_, int fu_, int han_, int whoWin_, bool isRon_)
    : ba(MJLogicSys::BA), kyoku(MJLogicSys::KYOKU), whoWin(whoWin_), fu(fu_), han(han_), isRon(isRon_) {
    for (const YakuData& y : yakuList_) yakuList.Add(y);  // the rows held, not the whole buffer
    FieldData* table = Table();
    whoFurikomi = isRon && table ? table->lastPlayerIndex : -1;
    Calc();
}

// Rounds fu up to the next ten before choosing the column, with 25 fu kept apart. 3 han 40 fu
// gives c = 4, f = 3 and index 35, which is 7700 in the dealer's ron table. A han count outside
// 1-4 gives -1.
int AgariResult::TableIndex(int han_, int fu_) {
    if (han_ < 1 || han_ > 4) return -1;
    int f;
    if (fu_ == 25) {
        f = 1;
    } else {
        int c = (fu_ + 9) / 10;
        f = c <= 2 ? 0 : c - 1;
        if (f > 15) f = 15;  // no hand below a limit has more than 160 fu
    }
    return (han_ - 1) * 16 + f;
}

void AgariResult::Calc() {
    whoPao = -1;
    // The stick counts are copied at this moment, so later changes in the engine do not alter the
    // result.
    takuReech = MJLogicSys::taku_ree;
    honba = MJLogicSys::honba;
    yakumanCount = CalcYakuman();
    if (yakumanCount > 0) {
        // The four ordinary limits come first in the tables, so one yakuman becomes level 5.
        manganCount = yakumanCount + 4;
        CalcYakumanAmount();
        return;
    }
    manganCount = CalcMangan();
    if (manganCount > 0) {
        CalcManganAmount();
        return;
    }
    const int index = TableIndex(han, fu);
    // Only a han count below 1 gets here with -1, since five han or more has already returned as a
    // limit; the payments then stay as they were.
    if (index < 0) return;
    const int h = honba * TsumiboScore();
    const bool oya = whoWin == MJLogicSys::OYA;
    if (isRon) {
        amount = oya ? Score_table_OYA_RON[index] : Score_table_KO_RON[index];
        point = amount + h;
    } else if (!oya) {
        const int k = Score_table_KO_TUMO_KO[index], o = Score_table_KO_TUMO_OYA[index];
        // Each of the three losers carries a third of the counter value. For 1 han 30 fu, index 2
        // gives k = 300 and o = 500, and amount is 500 + 2 x 300 = 1100.
        point = k + h / 3;
        pointOya = o + h / 3;
        amount = o + 2 * k;
    } else {
        const int x = Score_table_OYA_ALL[index];
        amount = 3 * x;
        point = x + h / 3;
    }
}

// Ordinary yaku that add up to 13 han or more count as one yakuman, however high the sum. A single
// true yakuman row rules this out, and CalcYakuman then counts the rows instead.
bool AgariResult::IsKazoeYakuman() const {
    for (const YakuData& y : yakuList)
        if (y.isYakuman()) return false;
    return han >= 13;
}

int AgariResult::CalcYakuman() const {
    if (IsKazoeYakuman()) return 1;
    int n = 0;
    // Whole-number division gives 0 for a row below 13 han, 1 for 13 and 2 for 26. The cap of 6
    // below keeps the level at 10 or less, the last entry of the limit tables.
    for (const YakuData& y : yakuList) n += y.han / 13;
    return n > 6 ? 6 : n;
}

int AgariResult::CalcMangan() const {
    // The rule lifts hands just short of mangan: 4 han 30 fu or 3 han 60 fu, 7700 for a
    // non-dealer's ron in the table, becomes 8000.
    if (MJLogicSys::MAH_RULE.RULE_KIRIAGE != 0) {
        if ((fu >= 30 && han == 4) || (fu >= 60 && han == 3) || (fu >= 120 && han == 2)) return 1;
    } else if ((fu >= 40 && han == 4) || (fu >= 70 && han == 3) || (fu >= 130 && han == 2)) {
        return 1;
    }
    // From 5 han on fu no longer matters: 5 is level 1, 6-7 level 2, 8-10 level 3 and 11 or more
    // level 4.
    if (han >= 11) return 4;
    if (han >= 8) return 3;
    if (han >= 6) return 2;
    if (han == 5) return 1;
    return 0;
}

// Adds to amount and the payments instead of setting them, because CalcYakumanAmount may already
// have put a liable seat's part there. level must be 1-10; h is the whole counter value, split in
// three on a self-draw.
void AgariResult::AddLimitPayments(int level, int h) {
    const int i = level - 1;
    const bool oya = whoWin == MJLogicSys::OYA;
    if (isRon) {
        const int v = oya ? Score_table_mangan_OYA_RON[i] : Score_table_mangan_KO_RON[i];
        amount += v;
        point += v + h;
    } else if (oya) {
        const int x = Score_table_mangan_OYA_2[i];
        amount += 3 * x;
        point += x + h / 3;
    } else {
        const int k = Score_table_mangan_KO_1[i], o = Score_table_mangan_OYA_1[i];
        point += k + h / 3;
        pointOya += o + h / 3;
        amount += o + 2 * k;
    }
}

void AgariResult::CalcManganAmount() {
    AddLimitPayments(manganCount, honba * TsumiboScore());
}

// Settles the yakuman a seat is liable for first and pays the rest the usual way. Take a
// non-dealer's ron of two yakuman, one of them DAISANGEN, with a seat other than the discarder
// liable: ApplyPao sets point to 16000 + h and pointPao to 16000, then the remaining yakuman adds
// 32000 to point, so the two seats pay 64000 + h together.
void AgariResult::CalcYakumanAmount() {
    int n = yakumanCount;
    bool liable = false;
    if (CalcDaisangenPao()) {
        n -= 1;
        liable = true;
    }
    if (CalcDaisushiPao()) {
        // DAISUSHI is taken off as two yakuman, matching the level 6 that CalcDaisushiPao charges.
        n -= 2;
        liable = true;
    }
    // Nothing is left when the liability covers the whole hand; going on with n = 0 would add a
    // payment of level 4.
    if (n <= 0) return;
    // A liable seat already carries the counter sticks.
    AddLimitPayments(n + 4, liable ? 0 : honba * TsumiboScore());
}

namespace {

// The first seat in seat order with the flag, when the list holds the yaku; -1 otherwise.
int PaoPlayer(const YakuDataList& list, int yakuId, bool Player::*flag) {
    bool has = false;
    for (const YakuData& y : list) has = has || y.yakuId == yakuId;
    // A seat's flag alone is not enough: the finished hand must also hold the yaku.
    if (!has) return -1;
    for (int s = 0; s < 4; ++s) {
        const Player* p = Seat(s);
        if (p && p->*flag) return s;
    }
    return -1;
}

}  // namespace

int AgariResult::DaisangenPaoPlayer() const {
    return PaoPlayer(yakuList, MJLogicSys::YAKU_DAISANGEN, &Player::paoDaisangen);
}

int AgariResult::DaisushiPaoPlayer() const {
    return PaoPlayer(yakuList, MJLogicSys::YAKU_DAISUSHI, &Player::paoDaisushi);
}

namespace {

// Applies one liability of value `yakuman` limit (5 single, 6 double); false when nobody is liable.
bool ApplyPao(AgariResult& r, int paoSeat, int level) {
    if (paoSeat < 0) return false;
    // Recorded even when the liability is not applied below because the liable seat dealt in.
    r.whoPao = paoSeat;
    const int h = r.honba * AgariResult::TsumiboScore();
    const int i = level - 1;
    const int v = r.whoWin == MJLogicSys::OYA ? AgariResult::Score_table_mangan_OYA_RON[i]
                                              : AgariResult::Score_table_mangan_KO_RON[i];
    if (r.isRon) {
        if (r.whoFurikomi == paoSeat) return false;  // the liable seat dealt in: it pays the whole hand
        // The two seats halve the hand, but the counter value falls on the discarder alone.
        r.point = v / 2 + h;
        r.pointPao = v / 2;
        r.amount += v;
    } else {
        // On a self-draw the liable seat pays the full ron value and all the counters; point and
        // pointOya are not touched here.
        r.pointPao = v + h;
        r.amount += v;
    }
    return true;
}

}  // namespace

bool AgariResult::CalcDaisangenPao() {
    return ApplyPao(*this, DaisangenPaoPlayer(), 5);
}

bool AgariResult::CalcDaisushiPao() {
    return ApplyPao(*this, DaisushiPaoPlayer(), 6);
}

// Moves the points in the engine's scores, so it belongs once to each win; a further call would
// move them again. A winner out of range is reported through MJIndexFault and leaves the scores as
// they were.
bool AgariResult::Execute() {
    if (!MJLogicSys::STATUS_SCORE.InRange(whoWin)) {
        MJIndexFault(whoWin, 4);
        return false;
    }
    FieldData* table = Table();
    // The old scores and ranks must be saved before the first payment. nextScore starts as the
    // same copy and follows each change below.
    for (int s = 0; s < 4; ++s) {
        lastScore[s] = nextScore[s] = MJLogicSys::STATUS_SCORE[s];
        lastRank[s] = nextRank[s] = MJLogicSys::STATUS_RANK[s];
    }
    const int gain = RealGainPoints();
    MJLogicSys::STATUS_SCORE[whoWin] += gain;
    nextScore[whoWin] += gain;
    auto pay = [&](int seat, int value) {
        // A seat out of range, such as a whoFurikomi of -1, is skipped and pays nothing.
        if (!MJLogicSys::STATUS_SCORE.InRange(seat)) return;
        MJLogicSys::STATUS_SCORE[seat] -= value;
        nextScore[seat] -= value;
    };
    if (isRon) {
        pay(whoFurikomi, point);
    } else {
        const int oya = table ? table->lastOya : MJLogicSys::OYA;
        for (int s = 0; s < 4; ++s)
            if (s != whoWin) pay(s, s == oya ? pointOya : point);
    }
    if (whoPao >= 0) pay(whoPao, pointPao);
    const Player* winner = Seat(whoWin);
    junme = winner ? winner->junme : 0;
    // The ranking follows the scores, so it is updated only after the last payment and then read
    // again; the nextRank copied above still held the old ranks.
    if (table) table->UpdateRanking();
    for (int s = 0; s < 4; ++s) nextRank[s] = MJLogicSys::STATUS_RANK[s];
    return true;
}

bool AgariResult::IsReach() const {
    if (!MJLogicSys::YAKU_DATA.InRange(whoWin)) return false;
    return MJLogicSys::YAKU_DATA[whoWin].REACH != 0;
}

// The number of dora is the han of the first such row, or 0 when the hand has none.
int AgariResult::CountDora() const {
    for (const YakuData& y : yakuList)
        if (y.yakuId == MJLogicSys::YAKU_DORA) return y.han;
    return 0;
}

}  // namespace morvane::mahjong
