/*
 * Steers the hand towards a flagged suit: onTeban refreshes the three suit flags from the player,
 * and suhaiPriority then reads them, so the flags must be current before tiles are weighed.
 */
#include "mahjong/cpu/ThinkUnit_Somete.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

void ThinkUnit_Somete::setUp() {
    manzuSomete = pinzuSomete = souzuSomete = false;
}

void ThinkUnit_Somete::onTeban() {
    FurtherThink::CalcSomete(*player, manzuSomete, pinzuSomete, souzuSomete);
}

int ThinkUnit_Somete::suhaiPriority(bool, int haiId) {
    const int suit = (haiId >> 4) & 3;
    // The order must match the suit code in bits 4 and 5 of haiId: with only manzuSomete set, 0x12
    // has suit 1 and gets -1000, while 0x02 has suit 0 and gets 0.
    const bool flagged[3] = {manzuSomete, pinzuSomete, souzuSomete};
    for (int s = 0; s < 3; ++s) {
        if (flagged[s] && s != suit) return -1000;
    }
    return 0;
}

int ThinkUnit_Somete::syojihaiPriority(bool, int haiId, int haiCount) {
    return MahjongConst::IsJihai(haiId) && haiCount == 2 ? 40 : 0;
}

}  // namespace morvane::mahjong
