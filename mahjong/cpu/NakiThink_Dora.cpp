/*
 * Looks for calls that bring dora into the hand or use dora already there. A dora pon is taken at
 * once for a value tile or after a value meld, with neither a draw nor a shanten test. The
 * remaining paths must pass a draw against percent, then the open-tanyao plan, and finally lower
 * the shanten.
 */
#include "mahjong/cpu/NakiThink_Dora.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

bool NakiThink_Dora::IsPonWithHai(int haiId) {
    const int who = player->index;
    if (!FieldData::Current().IsDora(haiId)) return false;
    if (ThinkLogic::isYakuhai(who, haiId) || ThinkLogic::isFuroYakuhai(who)) return true;
    if (!kuitan) return false;
    if (FurtherThink::Draw() > percent || !ThinkLogic::canKuitanNaki(who, 9, 0, 4)) return false;
    if (FurtherThink::IsTerminal(haiId)) return false;
    return ShouldPon(haiId);
}

std::optional<NakiPattern> NakiThink_Dora::IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns) {
    if (kuitan) return std::nullopt;
    if (FurtherThink::Draw() > percent || !ThinkLogic::canKuitanNaki(player->index, 9, 0, 4))
        return std::nullopt;
    if (FurtherThink::IsTerminal(haiId)) return std::nullopt;
    const FieldData& field = FieldData::Current();
    // The called tile is itself dora, so the options need no dora of their own.
    if (field.IsDora(haiId)) return CalcBestChiPattern(haiId, patterns);
    const TehaiArray& tehai = S::TEHAI[player->index];
    std::vector<NakiPattern> weighted;
    for (const NakiPattern& option : patterns) {
        const int a = tehai[option.haiIndex1], b = tehai[option.haiIndex2];
        if (FurtherThink::IsTerminal(a) || FurtherThink::IsTerminal(b)) continue;
        // An option with two dora is listed twice. The copy has an equal shanten and cannot
        // replace the first.
        if (field.IsDora(a)) weighted.push_back(option);
        if (field.IsDora(b)) weighted.push_back(option);
    }
    return CalcBestChiPattern(haiId, weighted);
}

}  // namespace morvane::mahjong
