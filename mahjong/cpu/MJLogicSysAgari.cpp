// Win acceptance of the computer players: whether a seat takes a win its hand already allows, by the
// stage of the game, its gap to the top and its own score.
#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {

// Decides whether a computer seat takes a win, weighing its points against the state of the game.
// If_agari is the entry: it has the hand scored, turns han and fu into points through YakuScore,
// then applies a rule chosen by the stage from HanchanSwitch, the gap from Top_pl and the seat's
// own score. The methods read static game state, so WHO, OYA, the scores and the ranks must be set
// first.
int MJLogicSys::HanchanSwitch(const MJLogicYaku&) {
    return BA * 4 + KYOKU - MAH_RULE.RULE_KYOKUSU + 7;
}

int MJLogicSys::TopScore() {
    for (int seat = 0; seat < 4; ++seat) {
        if (STATUS_RANK[seat] == 0) return STATUS_SCORE[seat];
    }
    return 0;
}

int MJLogicSys::Top_pl() {
    return TopScore() - STATUS_SCORE[WHO];
}

int MJLogicSys::YakuScore(int hanfu) {
    const int han = hanfu / 256, fu = hanfu % 256;
    if (han <= 0) return 0;
    const bool oya = WHO == OYA;
    const bool kiriage = fu != 25 && MAH_RULE.RULE_KIRIAGE != 0 &&
                         ((han == 4 && fu >= 21 && fu <= 30) || (han == 3 && fu >= 51 && fu <= 60) ||
                          (han == 2 && fu >= 111 && fu <= 120));
    if (han >= 5 || kiriage) {
        const int index = han >= 13 ? 4 : han >= 11 ? 3 : han >= 8 ? 2 : han >= 6 ? 1 : 0;
        return (oya ? ScoreO2 : ScoreK2)[index] * 100;
    }
    int column = 1;
    if (fu != 25) {
        // Fu is rounded up to tens, so 32 becomes column 3, shared with 40 fu. Column 1 belongs to
        // 25 fu, so 20 fu, which would land there, moves to column 0.
        column = (fu + 9) / 10 - 1;
        if (column == 1) column = 0;
    }
    // Fu beyond the table's last column (160) value as 160.
    column = column < 0 ? 0 : column > 15 ? 15 : column;
    return (oya ? ScoreO1 : ScoreK1)[(han - 1) * 16 + column] * 100;
}

// Treats a seat above as paying the whole value: own 20000 and a win of 3900 reach a seat on
// 27000, since 23900 >= 23100. A tie counts as passing.
bool MJLogicSys::RankUpCheck(const MJLogicYaku& IN_yaku, int bias) {
    if (STATUS_RANK[WHO] == 0) return false;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == WHO || STATUS_RANK[seat] >= STATUS_RANK[WHO]) continue;
        // A self-drawn win never counts: the seat above pays only part of it.
        if (IN_yaku.RON == 0) continue;
        if (STATUS_SCORE[WHO] + bias >= STATUS_SCORE[seat] - bias) return true;
    }
    return false;
}

uint8_t MJLogicSys::If_agari(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                             const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray& IN_array_furo_type,
                             const WampaiArray& IN_array_wampai, YakuListArray& IN_yaku_list,
                             const MJLogicRule& IN_rule) {
    const int hanfu = GetAgariYaku(IN_yaku_data, IN_array_tehai, IN_array_furo_hai, IN_array_furo_type,
                                   IN_array_wampai, IN_yaku_list, IN_rule);
    // No han means no win; agari_reason stays as it was.
    if ((hanfu >> 8) == 0) return 0;
    const int stage = HanchanSwitch(IN_yaku_data);
    const int gap = Top_pl();
    const int own = STATUS_SCORE[WHO];
    const int value = YakuScore(hanfu);
    auto answer = [](int16_t reason, uint8_t result) {
        agari_reason[WHO] = reason;
        return result;
    };
    if (WHO == OYA) {
        if (stage == 7 && STATUS_RANK[WHO] == 0) {
            for (int seat = 0; seat < 4; ++seat) {
                const int rank = STATUS_RANK[seat];
                // One seat more than 18000 behind is enough: at 40000 the dealer refuses if
                // another seat holds 21999.
                if (seat != WHO && rank >= 1 && rank <= 3 && STATUS_SCORE[seat] < own - 18000) {
                    return answer(AR_OYADAMA, 0);
                }
            }
        }
        return answer(AR_OYA, 1);
    }
    const auto byThreshold = [&](int threshold) {
        return value >= threshold ? answer(AR_TARGET, 2) : answer(AR_TARGET_LOW, 0);
    };
    if (stage >= 0 && stage <= 4) return byThreshold(own >= 15000 && gap <= 25000 ? 0 : 2600);
    if (stage == 5 || stage == 6) {
        if (own < 18000) return byThreshold(3900);
        return byThreshold(gap > 20000 ? 3200 : gap > 14000 ? 2600 : gap > 9000 ? 2000 : 0);
    }
    if (stage != 7) return 0;
    const int rank = STATUS_RANK[WHO];
    if (rank == 0) return answer(AR_LSTOP, 1);
    if (rank == 1 && gap >= 12101) return answer(AR_LSLOSE, 1);
    if ((rank == 2 || rank == 3) && gap >= 12101) {
        if (value >= 7700) return answer(AR_LSMANGAN, 2);
        if (RankUpCheck(IN_yaku_data, value)) return answer(AR_LSRANKUP, 2);
        return answer(AR_KODAMA, 0);
    }
    if (TopScore() < own + value) return answer(AR_LSREV, 2);
    // Here the win cannot pass the top, so value is at most gap. A gap of 5000 needs 3900, and a
    // 1300 win is refused.
    const int threshold = gap <= 3800 ? 0 : gap <= 5100 ? 3900 : gap <= 6600 ? 5200 : 6400;
    return value >= threshold ? answer(AR_TARGET, 2) : answer(AR_KODAMA, 0);
}

}  // namespace morvane::mahjong
