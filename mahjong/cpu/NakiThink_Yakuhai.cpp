/*
 * Puts the cheap limits on melds and dora first, then draws against a percent, and computes
 * shanten last. The percent depends on the tile: a value tile has its own two, while other tiles
 * need an existing value meld and use the after-pon one.
 */
#include "mahjong/cpu/NakiThink_Yakuhai.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

bool NakiThink_Yakuhai::DoraShort() const {
    // A _minDora of 0 turns this test off. With 2, a count of 1 is short and 2 is enough.
    return _minDora > 0 && ThinkLogic::DoraCount(player->index) < _minDora;
}

bool NakiThink_Yakuhai::IsPonWithHai(int haiId) {
    const int who = player->index;
    if (player->FuroCount() >= _maxFuro || DoraShort()) return false;
    int percent = _afterPonNakiPercent;
    if (ThinkLogic::isYakuhai(who, haiId)) {
        // Only a count of exactly 1 selects _naki1Percent; 0 and higher counts take _naki2Percent.
        percent = S::HAI_COUNT[who][MahjongConst::Kind(haiId)] == 1 ? _naki1Percent : _naki2Percent;
    } else if (!ThinkLogic::isFuroYakuhai(who)) {
        return false;
    }
    return FurtherThink::Draw() <= percent && ShouldPon(haiId);
}

std::optional<NakiPattern> NakiThink_Yakuhai::IsChiWithHai(int haiId,
                                                           const std::vector<NakiPattern>& patterns) {
    if (DoraShort() || !ThinkLogic::isFuroYakuhai(player->index) || player->FuroCount() >= _maxFuro ||
        FurtherThink::Draw() > _afterPonNakiPercent) {
        return std::nullopt;
    }
    return CalcBestChiPattern(haiId, patterns);
}

}  // namespace morvane::mahjong
