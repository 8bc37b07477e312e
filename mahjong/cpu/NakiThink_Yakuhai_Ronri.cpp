/*
 * Needs no tuning values: value-tile pons depend on standing and remaining count, other calls on
 * an existing value meld and a draw. Both must also lower the shanten.
 */
#include "mahjong/cpu/NakiThink_Yakuhai_Ronri.h"

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

bool NakiThink_Yakuhai_Ronri::AfterYakuhaiDraw() const {
    // The draw stands last so that failed tests use no number from the shared generator.
    return ThinkLogic::isFuroYakuhai(player->index) && player->FuroCount() <= 1 &&
           CpuRandom::Get().Range(0, 100) <= 50;
}

bool NakiThink_Yakuhai_Ronri::IsPonWithHai(int haiId) {
    using S = MJLogicSys;
    const int who = player->index;
    if (ThinkLogic::isYakuhai(who, haiId)) {
        // At rank 2 a count of 1 refuses, while 0 goes on to the shanten test.
        if (S::STATUS_RANK[who] > 1 && S::HAI_COUNT[who][MahjongConst::Kind(haiId)] > 0) return false;
        return ShouldPon(haiId);
    }
    return AfterYakuhaiDraw() && ShouldPon(haiId);
}

std::optional<NakiPattern> NakiThink_Yakuhai_Ronri::IsChiWithHai(int haiId,
                                                                 const std::vector<NakiPattern>& patterns) {
    if (!AfterYakuhaiDraw()) return std::nullopt;
    return CalcBestChiPattern(haiId, patterns);
}

}  // namespace morvane::mahjong
