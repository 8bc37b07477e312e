#pragma once

#include <cstdint>

#include "mahjong/rules/MJArray.h"
#include "mahjong/rules/YakuDataList.h"

namespace morvane::mahjong {

// One settled win: from (named yaku, fu, han, winner, ron flag) and the engine's dealer, counter
// sticks and riichi sticks the constructor computes what every seat pays, liability included.
class AgariResult {
public:
    // An empty result: no win, nothing paid.
    AgariResult();
    AgariResult(const YakuDataList& yakuList, int fu, int han, int whoWin, bool isRon);

    void Calc();
    int CalcYakuman() const;
    bool IsKazoeYakuman() const;
    void CalcYakumanAmount();
    int CalcMangan() const;
    void CalcManganAmount();
    bool CalcDaisangenPao();
    bool CalcDaisushiPao();
    int DaisangenPaoPlayer() const;
    int DaisushiPaoPlayer() const;

    // Applies the payments to the scores and ranks; false (nothing changed) for a winner outside 0-3.
    bool Execute();

    int RealGainPoints() const { return amount + honba * TsumiboScore() + takuReech * 1000; }
    int TsumiboPoint() const { return honba * TsumiboScore() + takuReech * 1000; }
    static int TsumiboScore() { return 300; }
    bool IsRon() const { return isRon; }
    bool IsReach() const;
    int CountDora() const;

    int ba = 0;
    int kyoku = 0;
    int whoWin = -1;
    int whoPao = -1;
    int whoFurikomi = -1;
    int fu = 0;
    int han = 0;
    int point = 0;
    int pointOya = 0;
    int pointPao = 0;
    int amount = 0;
    int takuReech = 0;
    int honba = 0;
    int manganCount = 0;
    int yakumanCount = 0;
    int agariHai = 0;
    bool isRon = false;
    int junme = 0;
    MJArray<int, 4> lastScore{};
    MJArray<int, 4> nextScore{};
    MJArray<int, 4> lastRank{};
    MJArray<int, 4> nextRank{};
    YakuDataList yakuList;

    // Payment tables in points, indexed (han - 1) * 16 + f (see TableIndex).
    static const MJArray<int16_t, 64> Score_table_OYA_RON, Score_table_KO_RON, Score_table_OYA_ALL,
        Score_table_KO_TUMO_OYA, Score_table_KO_TUMO_KO;
    // Limit tables indexed by level - 1: mangan, haneman, baiman, sanbaiman, yakuman x n at 3 + n.
    static const MJArray<int, 10> Score_table_mangan_KO_RON, Score_table_mangan_OYA_RON,
        Score_table_mangan_KO_1, Score_table_mangan_OYA_1, Score_table_mangan_OYA_2;
    // Index of (han, fu) in the payment tables; -1 outside han 1-4.
    static int TableIndex(int han, int fu);

private:
    // Adds the payments of limit level `level` (table index level - 1) with counter sticks h in total.
    void AddLimitPayments(int level, int h);
};

}  // namespace morvane::mahjong
