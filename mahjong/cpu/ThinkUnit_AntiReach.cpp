/*
 * Turns two FurtherThink checks into a discard score, where a lower value lets the tile go sooner,
 * once the round and dealer condition holds.
 */
#include "mahjong/cpu/ThinkUnit_AntiReach.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

ThinkUnit_AntiReach::ThinkUnit_AntiReach(Player* player_) : SutehaiThinkUnit(player_) {}

ThinkUnit_AntiReach::ThinkUnit_AntiReach(Player* player_, bool tonba_, bool nanba_, bool myOya_, bool notOya_)
    : SutehaiThinkUnit(player_) {
    initWithIndex(tonba_, nanba_, myOya_, notOya_);
}

// The arguments are stored inverted: true for tonba_ sets tonba to false, so four false arguments
// equal the header defaults.
void ThinkUnit_AntiReach::initWithIndex(bool tonba_, bool nanba_, bool myOya_, bool notOya_) {
    tonba = !tonba_;
    nanba = !nanba_;
    myOya = !myOya_;
    notOya = !notOya_;
}

int ThinkUnit_AntiReach::basePriority(bool, int haiIndex, bool) {
    if (!FurtherThink::conditionMatches(*player, tonba, nanba, myOya, notOya)) return 0;
    const int tile = S::TEHAI[player->index][haiIndex];
    // Genbutsu is tested first, so a tile that is also suji scores -10, not -5.
    if (FurtherThink::isGenbutsu(*player, tile)) return -10;
    return FurtherThink::isSuji(*player, tile) ? -5 : 0;
}

}  // namespace morvane::mahjong
