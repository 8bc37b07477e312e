#pragma once

#include <cstdint>
#include <vector>

#include "mahjong/rules/AgariResult.h"
#include "mahjong/rules/MJArray.h"

namespace morvane::mahjong {

// One drawn hand, settled at construction: the nagashi-mangan wins, or else the tenpai payments of the
// 3000-point rule; abortive draws pay nothing.
class RyukyokuResult {
public:
    explicit RyukyokuResult(int ryukyokuId);

    void Calc();
    bool CalcNagashiMangan();
    // Applies the payments to the scores and re-ranks the seats.
    void Execute();
    bool IsNagashiMangan() const { return !nagashiManganList.empty(); }
    const std::vector<AgariResult>& NagashiManganList() const { return nagashiManganList; }
    // The seat's score change; 0 for a seat outside 0-3.
    int ScorePlus(int playerIndex) const;
    // The nagashi-mangan win of that seat, or null.
    const AgariResult* getAgariResultByPlayerIndex(int playerIndex) const;
    bool Is3chaho() const { return false; }

    int ba = 0;
    int kyoku = 0;
    int ryukyokuId = 0;
    MJArray<int, 4> scorePlus{};
    MJArray<bool, 4> isTempai{};
    std::vector<AgariResult> nagashiManganList;

    // Tenpai payments indexed mask * 4 + seat; the mask has bit 3 for seat 0 .. bit 0 for seat 3, set
    // when that seat is ready.
    static const MJArray<int16_t, 64> TEMPAI_3000;
};

}  // namespace morvane::mahjong
