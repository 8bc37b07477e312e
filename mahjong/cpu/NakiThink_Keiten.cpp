/*
 * Calls only near the end of the wall, and only to turn a hand at shanten 1 into a ready one at 0.
 */
#include "mahjong/cpu/NakiThink_Keiten.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

namespace {
// Only with 15 or fewer tiles left.
bool Late() {
    return Yama::Instance().Rest() <= 15;
}
}  // namespace

bool NakiThink_Keiten::IsPonWithHai(int haiId) {
    return Late() && player->FuroCount() < maxFuro && CalcSyanten() == 1 && CalcSyantenWithHai(haiId) == 0;
}

std::optional<NakiPattern> NakiThink_Keiten::IsChiWithHai(int haiId,
                                                          const std::vector<NakiPattern>& patterns) {
    if (!Late() || CalcSyanten() != 1) return std::nullopt;
    // The search starts from shanten 1 and returns only a lower one, so a returned option leaves
    // the hand ready.
    return CalcBestChiPattern(haiId, patterns);
}

}  // namespace morvane::mahjong
