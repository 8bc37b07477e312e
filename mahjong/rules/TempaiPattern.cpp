/*
 * Records one discard and the waits it leaves, looking up the tile id in the seat's current hand.
 */
#include "mahjong/rules/TempaiPattern.h"

#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {

TempaiPattern::TempaiPattern(int haiIndex_, int who_, const HaiList16& arrayAgariHai)
    : who(who_), haiIndex(haiIndex_) {
    if (!MJLogicSys::TEHAI.InRange(who) || !TehaiArray::InRange(haiIndex)) {
        MJIndexFault(TehaiArray::InRange(haiIndex) ? who : haiIndex, 14);
        // haiId stays 0 and the wait list empty.
        return;
    }
    haiId = MJLogicSys::TEHAI[who][haiIndex];
    for (int hai : arrayAgariHai) {
        if (hai == 0) break;
        agariHaiList.push_back(hai);
    }
}

}  // namespace morvane::mahjong
