#pragma once

#include <array>
#include <cstdint>

#include "mahjong/rules/AgariResult.h"
#include "mahjong/rules/MJArray.h"
#include "mahjong/rules/MJLogicYaku.h"
#include "mahjong/rules/YakuData.h"

namespace morvane::mahjong {

// The single scorer: turns a seat's hand into a scored win, and owns the yaku table (names and
// member voices of every yaku id).
class YakuCounter {
public:
    static constexpr int kTableSize = 45;

    static YakuCounter* Instance() { return &_instance; }

    // The table entry itself (work on a clone to change it); null for an id without an entry.
    const YakuData* GetYakuData(int yakuId) const;
    const std::array<YakuData, kTableSize>& yakuDataTable() const { return table_; }

    // Scores seat who on the table's current call target (0 there: a self-draw).
    static AgariResult count(int who, bool preCheck);
    // Scores seat who's own rows with the winning tile agariHaiId (0: slot 13, a self-draw). preCheck
    // evaluates without ura dora (previews before the hand is over). A seat outside 0-3 gives a no-win.
    static AgariResult countWithHai(int agariHaiId, int who, bool preCheck);
    // The same on explicit arrays; the meld slots are changed during the call and restored.
    static AgariResult countWithHai(int ronHaiId, int who, TehaiArray& arrayTehai, FuroHaiArray& arrayFuroHai,
                                    FuroTypeArray& arrayFuroType, const MJLogicYaku& paramYakuData,
                                    bool preCheck);

private:
    YakuCounter();
    // countWithHai for a seat in range: one return, so the result is built in the caller's place.
    static AgariResult Evaluate(int ronHaiId, int who, TehaiArray& arrayTehai, FuroHaiArray& arrayFuroHai,
                                FuroTypeArray& arrayFuroType, const MJLogicYaku& paramYakuData,
                                bool preCheck);
    // Waits of the hand without its slot 13.
    static int CalcMachiCount(TehaiArray& arrayTehai, const FuroHaiArray& arrayFuroHai);

    static YakuCounter _instance;
    std::array<YakuData, kTableSize> table_;
    // Position in table_ by yaku id; -1 for an id without an entry.
    std::array<int8_t, 64> index_;
};

}  // namespace morvane::mahjong
