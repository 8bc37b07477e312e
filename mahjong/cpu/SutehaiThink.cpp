/*
 * Chooses the discard by adding up the priorities its think units give the tiles in the hand. Each
 * turn it first settles the open-tanyao plan, lets the units prepare, then fills sutehaiScoreList
 * and picks the lowest score. The slots sharing that score stay in sutehaiKouho, where
 * Player::doSutehai reads them as suggestions.
 */
#include "mahjong/cpu/SutehaiThink.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Rule.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

// Marks an empty or unknown slot. Real scores must stay below it, as the search for the lowest
// score starts here.
constexpr int kNoTile = 99999;
// A swap-call tile right after the seat's own call.
constexpr int kKuikae = 9990;

bool Occupied(int code) {
    return code != 0 && code != C::UNKNOWN_HAI;
}

}  // namespace

SutehaiThink::SutehaiThink(Player* player_, int kuitanChuchanpaiCount_, int kuitanMinDora_)
    : player(player_), kuitanChuchanpaiCount(kuitanChuchanpaiCount_), kuitanMinDora(kuitanMinDora_) {}

void SutehaiThink::addThinkUnit(std::unique_ptr<SutehaiThinkUnit> unit) {
    thinkUnitList.push_back(std::move(unit));
}

void SutehaiThink::setUp() {
    kuitan = false;
    for (auto& unit : thinkUnitList) unit->setUp();
}

int SutehaiThink::changeSutehaiWithHaiIndex(int haiIndex, bool sutehaiOnly) {
    const int who = player->index;
    // Once on, the plan holds over later turns and is not tested again until the value-tile check
    // below or setUp turns it off.
    if (!kuitan && player->CanKuitan())
        kuitan = ThinkLogic::isKuitanThink(who, kuitanChuchanpaiCount, kuitanMinDora);
    if (kuitan && ThinkLogic::isYakuhaiThink(who)) kuitan = false;

    // The units prepare for the turn after the plan is settled and before any priority is asked.
    for (auto& unit : thinkUnitList) unit->onTeban();
    sutehaiScoreList.Fill(0);
    sutehaiKouho.Fill(-1);

    const FieldData& field = FieldData::Current();
    const TehaiArray& tehai = S::TEHAI[who];
    // Every priority but the slot's base one reads the tile code alone, so copies of a code (a pair, a
    // triplet) are weighed once.
    int codes[S::LEN_TEHAI], priorities[S::LEN_TEHAI], weighed = 0;
    for (int slot = 0; slot < S::LEN_TEHAI; ++slot) {
        const int tile = tehai[slot];
        if (!Occupied(tile)) {
            sutehaiScoreList[slot] = kNoTile;
            continue;
        }
        int score = 0;
        // The base priority depends on the slot and on whether the engine proposed it, so it is
        // added for every copy separately.
        for (auto& unit : thinkUnitList) score += unit->basePriority(kuitan, slot, slot == haiIndex);
        int known = 0;
        while (known < weighed && codes[known] != tile) ++known;
        // With 5p, 5p, 7p the second 5p finds the first one's entry and reuses its sum; only the
        // two different codes reach the units.
        if (known == weighed) {
            const bool dora = field.IsDora(tile);
            const int remain = S::HAI_COUNT[who][C::Kind(tile)];
            const int held = player->HaiCount(tile);
            int priority = 0;
            for (auto& unit : thinkUnitList) {
                if (dora) priority += unit->doraPriority(kuitan, tile);
                priority += C::IsJihai(tile) ? unit->jihaiPriority(kuitan, tile, sutehaiOnly)
                                             : unit->suhaiPriority(kuitan, tile);
                priority += unit->nokorihaiPriority(kuitan, tile, remain);
                priority += unit->syojihaiPriority(kuitan, tile, held);
            }
            codes[weighed] = tile;
            priorities[weighed++] = priority;
        }
        sutehaiScoreList[slot] = score + priorities[known];
    }
    // Applies only right after a call and under the swap-call rule. The score is overwritten, not
    // added to, and compares kinds, so every copy of the kind is held back.
    if (sutehaiOnly && Rule::Instance()->kuikae) {
        for (int slot = 0; slot < S::LEN_TEHAI; ++slot) {
            const int kind = C::Kind(tehai[slot]);
            if (!Occupied(tehai[slot])) continue;
            if ((player->kuikae0 != 0 && kind == C::Kind(player->kuikae0)) ||
                (player->kuikae1 != 0 && kind == C::Kind(player->kuikae1))) {
                sutehaiScoreList[slot] = kKuikae;
            }
        }
    }
    int lowest = kNoTile;
    for (int slot = 0; slot < S::LEN_TEHAI; ++slot) {
        if (Occupied(tehai[slot]) && sutehaiScoreList[slot] < lowest) lowest = sutehaiScoreList[slot];
    }
    int answer = haiIndex;
    int n = 0;
    for (int slot = 0; slot < S::LEN_TEHAI; ++slot) {
        // Scores 30, 12, 12 in slots 0 to 2, with higher ones after, give the candidates 1 and 2
        // and the answer 2.
        if (sutehaiScoreList[slot] != lowest) continue;
        sutehaiKouho[n++] = slot;
        answer = slot;
    }
    return answer;
}

}  // namespace morvane::mahjong
