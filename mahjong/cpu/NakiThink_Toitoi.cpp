/*
 * Accepts a pon exactly when HaiCount gives 2, without asking whether the shanten improves.
 */
#include "mahjong/cpu/NakiThink_Toitoi.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

bool NakiThink_Toitoi::IsPonWithHai(int haiId) {
    return player->HaiCount(haiId) == 2;
}

}  // namespace morvane::mahjong
