/*
 * Runs a fixed chain of tests in which the first that applies decides, leaving the shanten
 * comparison for suit tiles that no earlier rule settled.
 */
#include "mahjong/cpu/NakiThink_AnkanOrKakan.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

bool NakiThink_AnkanOrKakan::IsAnkanOrKakan(int haiId) {
    using S = MJLogicSys;
    const FieldData& field = FieldData::Current();
    if (field.totalKan >= 3 && player->kanCount != field.totalKan) return false;
    if (player->IsInReach()) return true;
    if (ThinkLogic::ExistReachPlayer(player->index)) return false;
    if (MahjongConst::IsJihai(haiId)) return true;
    const int s = CalcSyanten();
    TehaiArray copy = S::TEHAI[player->index];
    // A kan uses up all four tiles, so every copy is blanked, not just the first.
    for (int& code : copy) {
        if (code != 0 && MahjongConst::Kind(code) == MahjongConst::Kind(haiId)) code = 0;
    }
    return logic.CalcSyanten(copy) <= s;
}

}  // namespace morvane::mahjong
