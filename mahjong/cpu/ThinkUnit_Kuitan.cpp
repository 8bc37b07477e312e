/*
 * Marks terminals for discard with -100 while the open-tanyao plan is on, and leaves other suited
 * tiles neutral at 0.
 */
#include "mahjong/cpu/ThinkUnit_Kuitan.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

int ThinkUnit_Kuitan::suhaiPriority(bool kuitan, int haiId) {
    return kuitan && FurtherThink::IsTerminal(haiId) ? -100 : 0;
}

}  // namespace morvane::mahjong
