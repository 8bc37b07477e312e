/*
 * Passes the suit flags through CalcSomete for each chi question, then compares shanten only if
 * the called tile's suit is flagged.
 */
#include "mahjong/cpu/NakiThink_Somete.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

std::optional<NakiPattern> NakiThink_Somete::IsChiWithHai(int haiId,
                                                          const std::vector<NakiPattern>& patterns) {
    FurtherThink::CalcSomete(*player, isManzuSomete, isPinzuSomete, isSouzuSomete);
    const bool flagged[4] = {isManzuSomete, isPinzuSomete, isSouzuSomete, false};
    // Bits 4 and 5 pick the entry: 0x25 gives 2, the souzu flag. Index 3 is constantly false.
    if (!flagged[(haiId >> 4) & 3]) return std::nullopt;
    return CalcBestChiPattern(haiId, patterns);
}

}  // namespace morvane::mahjong
