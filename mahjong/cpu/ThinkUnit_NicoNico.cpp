/*
 * Weighs tiles for a seven-pairs hand, putting a held pair at 100 and a third copy at -100. A
 * single tile gains weight when the wall shows its match coming.
 */
#include "mahjong/cpu/ThinkUnit_NicoNico.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

int ThinkUnit_NicoNico::suhaiPriority(bool, int haiId) {
    return FurtherThink::IsTerminal(haiId) ? 3 : 1;
}

int ThinkUnit_NicoNico::nokorihaiPriority(bool, int, int remainCount) {
    return remainCount == 1 ? -2 : remainCount == 0 ? -20 : 0;
}

int ThinkUnit_NicoNico::syojihaiPriority(bool, int haiId, int haiCount) {
    if (haiCount >= 3) return -100;
    if (haiCount == 2) return 100;
    if (haiCount != 1) return 0;
    const int rest = Yama::Instance().Rest();
    // Offsets 3, 7 and 11 lie one four-seat round apart, and the nearest match wins. Each rest
    // test keeps the read inside the wall, so at rest 7 offset 11 is not tried.
    if (rest > 2 && FurtherThink::WallAhead(3) == haiId) return 80;
    if (rest > 6 && FurtherThink::WallAhead(7) == haiId) return 50;
    if (rest > 10 && FurtherThink::WallAhead(11) == haiId) return 40;
    return 0;
}

}  // namespace morvane::mahjong
