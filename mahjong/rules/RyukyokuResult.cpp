/*
 * Settles a drawn hand in two steps: construction works out the result and Execute moves the
 * points. Calc looks for nagashi mangan first and turns the seats' waits into a table row only
 * when no seat has it. Construction already changes shared state in MJLogicSys: it can clear
 * ronned and, with a nagashi win, sets honba and taku_ree to 0. Execute belongs once to each
 * result, as the tenpai payments are added again on every call.
 */
#include "mahjong/rules/RyukyokuResult.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}

// The 3000-point rule: the seats that are not ready pay 3000 in equal shares to the ready seats; nothing
// moves when none or all are ready. Rows by mask 0-15, columns seats 0-3.
const MJArray<int16_t, 64> RyukyokuResult::TEMPAI_3000 = {{
    0,     0,     0,     0,      // none
    -1000, -1000, -1000, 3000,   // 3
    -1000, -1000, 3000,  -1000,  // 2
    -1500, -1500, 1500,  1500,   // 2 3
    -1000, 3000,  -1000, -1000,  // 1
    -1500, 1500,  -1500, 1500,   // 1 3
    -1500, 1500,  1500,  -1500,  // 1 2
    -3000, 1000,  1000,  1000,   // 1 2 3
    3000,  -1000, -1000, -1000,  // 0
    1500,  -1500, -1500, 1500,   // 0 3
    1500,  -1500, 1500,  -1500,  // 0 2
    1000,  -3000, 1000,  1000,   // 0 2 3
    1500,  1500,  -1500, -1500,  // 0 1
    1000,  1000,  -3000, 1000,   // 0 1 3
    1000,  1000,  1000,  -3000,  // 0 1 2
    0,     0,     0,     0,      // all
}};

RyukyokuResult::RyukyokuResult(int ryukyokuId_) : ba(S::BA), kyoku(S::KYOKU), ryukyokuId(ryukyokuId_) {
    Calc();
}

void RyukyokuResult::Calc() {
    if (ryukyokuId != MahjongConst::RYUKYOKU_NORMAL && ryukyokuId != MahjongConst::RYUKYOKU_NAGASHIMANGAN)
        return;
    if (CalcNagashiMangan()) {
        ryukyokuId = MahjongConst::RYUKYOKU_NAGASHIMANGAN;
        return;
    }
    int mask = 0;
    for (int seat = 0; seat < 4; ++seat) {
        // Seat 0 ends in the highest bit: seats 0 and 3 ready give binary 1001 = 9, so the
        // payments are entries 36-39: 1500, -1500, -1500, 1500.
        mask <<= 1;
        if (S::SeatWaits(seat, S::AGARI_HAI[seat]) > 0) {
            isTempai[seat] = true;
            mask += 1;
        }
    }
    // RULE_NOTEN is a factor: the 1 written by Rule::Setup pays the table as it stands, 0 would
    // cancel the payments.
    for (int seat = 0; seat < 4; ++seat)
        scorePlus[seat] = TEMPAI_3000[mask * 4 + seat] * S::MAH_RULE.RULE_NOTEN;
}

bool RyukyokuResult::CalcNagashiMangan() {
    S::ronned = false;
    const FieldData& field = FieldData::Current();
    // Starts at the dealer and goes in turn order, which decides who counts as the first winner.
    for (int i = 0; i < 4; ++i) {
        const int seat = (field.lastOya + i) % 4;
        const Player* player = field.player(seat);
        if (player == nullptr || !player->isNagashiMangan()) continue;
        YakuDataList yaku;
        yaku.Add(YakuData(MJLogicSys::YAKU_NAGACHI_MANGAN, 5, 5, "", 0));
        // The win is built before the two counters are set to 0, so the first one still finds the
        // sticks.
        nagashiManganList.emplace_back(yaku, 0, 5, seat, false);
        // Only the first nagashi seat collects the counter sticks and the riichi sticks.
        S::honba = 0;
        S::taku_ree = 0;
    }
    return IsNagashiMangan();
}

void RyukyokuResult::Execute() {
    if (IsNagashiMangan()) {
        for (AgariResult& win : nagashiManganList) win.Execute();
    } else {
        for (int seat = 0; seat < 4; ++seat) S::STATUS_SCORE[seat] += scorePlus[seat];
    }
    FieldData::Current().UpdateRanking();
}

int RyukyokuResult::ScorePlus(int playerIndex) const {
    if (playerIndex < 0 || playerIndex > 3) {
        MJIndexFault(playerIndex, 4);
        return 0;
    }
    if (!IsNagashiMangan()) return scorePlus[playerIndex];
    const int oya = FieldData::Current().lastOya;
    int sum = 0;
    for (const AgariResult& win : nagashiManganList) {
        if (win.whoWin == playerIndex) {
            sum += win.RealGainPoints();
        } else {
            // The dealer pays its own share of another seat's win. With wins by dealer 0 and seat
            // 2, a seat may lose 4200 to the first and 2000 to the second, -6200 in all.
            sum -= playerIndex == oya ? win.pointOya : win.point;
        }
    }
    return sum;
}

const AgariResult* RyukyokuResult::getAgariResultByPlayerIndex(int playerIndex) const {
    for (const AgariResult& win : nagashiManganList) {
        if (win.whoWin == playerIndex) return &win;
    }
    return nullptr;
}

}  // namespace morvane::mahjong
