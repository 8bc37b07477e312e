/*
 * Passes each call through the same gates: the seat may use open tanyao, the plan holds, and the
 * called tile is no terminal. What is left must still lower the shanten.
 */
#include "mahjong/cpu/NakiThink_Kuitan.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

// The draw first, then the plan.
bool NakiThink_Kuitan::Plan() {
    // The draw is made even when the plan then fails; swapping the operands would change how many
    // numbers are used.
    return FurtherThink::Draw() <= _percent &&
           ThinkLogic::canKuitanNaki(player->index, _kuitanChuchanpaiCount, _minDora, _maxFuro);
}

bool NakiThink_Kuitan::IsPonWithHai(int haiId) {
    if (!player->CanKuitan() || !Plan() || FurtherThink::IsTerminal(haiId)) return false;
    return ShouldPon(haiId);
}

std::optional<NakiPattern> NakiThink_Kuitan::IsChiWithHai(int haiId,
                                                          const std::vector<NakiPattern>& patterns) {
    if (!player->CanKuitan() || !Plan() || FurtherThink::IsTerminal(haiId)) return std::nullopt;
    const TehaiArray& tehai = S::TEHAI[player->index];
    // Filtering comes before the comparison, so an option with a terminal cannot win on shanten.
    // For a called 3m, 12m is dropped while 24m and 45m stay.
    std::vector<NakiPattern> simples;
    for (const NakiPattern& option : patterns) {
        if (!FurtherThink::IsTerminal(tehai[option.haiIndex1]) &&
            !FurtherThink::IsTerminal(tehai[option.haiIndex2])) {
            simples.push_back(option);
        }
    }
    return CalcBestChiPattern(haiId, simples);
}

}  // namespace morvane::mahjong
