/*
 * Weighs tiles for an all-triplets hand, with a held triplet at the top and a kind that has no
 * copy left pushed far down. A single tile counts for more when the wall shows a match on its way.
 */
#include "mahjong/cpu/ThinkUnit_Toitoi.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

int ThinkUnit_Toitoi::suhaiPriority(bool, int haiId) {
    return FurtherThink::IsTerminal(haiId) ? 3 : 1;
}

int ThinkUnit_Toitoi::nokorihaiPriority(bool, int, int remainCount) {
    return remainCount == 1 ? -4 : remainCount == 0 ? -100 : 0;
}

int ThinkUnit_Toitoi::syojihaiPriority(bool, int haiId, int haiCount) {
    switch (haiCount) {
        case 1: {
            const int rest = Yama::Instance().Rest();
            // Each rest test keeps the wall read in range; a match at offset 3 earns 15, one a
            // round or two later only 10.
            if (rest > 2 && FurtherThink::WallAhead(3) == haiId) return 15;
            if ((rest > 6 && FurtherThink::WallAhead(7) == haiId) ||
                (rest > 10 && FurtherThink::WallAhead(11) == haiId)) {
                return 10;
            }
            return 0;
        }
        case 2:
            return 10;
        case 3:
            return 100;
        // A fourth copy adds nothing to a triplet, so the weight falls from 100 to -100.
        case 4:
            return -100;
        default:
            return 0;
    }
}

}  // namespace morvane::mahjong
