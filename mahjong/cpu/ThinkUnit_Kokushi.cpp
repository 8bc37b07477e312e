/*
 * Decides on the seat's turn whether to aim for thirteen orphans, stores the answer in the
 * player's forceKokushi, and then scores terminals and honours from that flag. onTeban has to run
 * before the priorities are asked, or they follow an older decision.
 */
#include "mahjong/cpu/ThinkUnit_Kokushi.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

}  // namespace

const MJArray<int, 13> ThinkUnit_Kokushi::kokushiHaiIdList = {
    {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55}};

void ThinkUnit_Kokushi::onTeban() {
    // Cleared first, so that every early return below leaves the plan off.
    player->forceKokushi = 0;
    const int who = player->index;
    const bool allLast = FieldData::Current().IsAllLast();
    if (!((allLast && S::STATUS_RANK[who] != 0) || always)) return;
    if (player->FuroCount() != 0) return;
    bool held[64] = {};
    for (int code : S::TEHAI[who]) {
        if (code == 0) break;
        held[MahjongConst::Kind(code)] = true;
    }
    int kinds = 0;
    for (int kind : kokushiHaiIdList) {
        if (held[kind]) {
            ++kinds;
        } else if (S::HAI_COUNT[who][kind] <= 0) {
            return;  // a missing kind that can never come
        }
    }
    if (kinds >= minYaochuhaiCount) player->forceKokushi = 1;
}

int ThinkUnit_Kokushi::KeepPriority(bool kuitan, int haiId) const {
    if (kuitan || player->forceKokushi < 0.3f) return 0;
    // A single copy is worth 1000 and a pair 100, so a spare goes before a kind held once; three
    // or more drop to -1.
    switch (player->HaiCount(haiId)) {
        case 1:
            return 1000;
        case 2:
            return 100;
        default:
            return -1;
    }
}

int ThinkUnit_Kokushi::jihaiPriority(bool kuitan, int haiId, bool) {
    return KeepPriority(kuitan, haiId);
}

int ThinkUnit_Kokushi::suhaiPriority(bool kuitan, int haiId) {
    const int n = haiId & 0x0F;
    return n == 1 || n == 9 ? KeepPriority(kuitan, haiId) : 0;
}

}  // namespace morvane::mahjong
