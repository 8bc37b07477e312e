/*
 * Decides whether a seat declares riichi and which tile it throws. SetUp rolls once per hand
 * against percent, and ChangeReach turns that roll, the turn limit and the other seats' riichi
 * into either no answer or a search by CalcReachHai. The search tries the discards in REACH_HAI on
 * the seat's real, global hand and restores it after each, so S::CalcReach or the like must have
 * filled that list for the current hand.
 */
#include "mahjong/cpu/ReachThink.h"

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/cpu/ThinkLogic.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/YakuCounter.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

}  // namespace

ReachThink::ReachThink(Player* player_, int percent_, bool doOkkake_) {
    InitWithIndex(player_, percent_, doOkkake_);
}

// The hand's riichi roll is made by the per-hand reset alone (SetUp), so building a seat draws nothing
// here and a seed replays the same sequence of draws.
void ReachThink::InitWithIndex(Player* player_, int percent_, bool doOkkake_) {
    player = player_;
    percent = percent_;
    doOkkake = doOkkake_;
    junme = 99;
    minHan = 0;
    doReach = false;
}

void ReachThink::SetUp() {
    // Range gives 0 to 99, so 60 percent wins on 0 to 59, 100 always wins and 0 never does.
    doReach = CpuRandom::Get().Range(0, 100) < percent;
}

std::optional<ReachResult> ReachThink::ChangeReach(int) {
    if (junme < player->junme || !doReach) return std::nullopt;
    if (doOkkake || !ExistReachPlayer()) return CalcReachHai();
    // Giving up lasts for the rest of the hand, because only SetUp rolls again.
    doReach = false;
    return std::nullopt;
}

ReachResult ReachThink::CalcReachHai() {
    const int who = player->index;
    MJLogicYaku& yaku = S::YAKU_DATA[who];
    // Set during the search so that CalcHan values the hand as a riichi hand, and cleared to 0 at
    // the end; the seat must not already be in riichi.
    yaku.REACH = 1;
    TehaiArray& tehai = S::TEHAI[who];
    const TehaiArray saved = tehai;
    int bestTile = 0, bestCount = 0;
    int bestHan = minHan > 0 ? minHan - 1 : 0;
    const HaiList16 candidates = S::REACH_HAI[who];
    for (int t : candidates) {
        if (t == 0) break;
        const int slot = player->haiIndex(t);
        if (slot < 0) continue;
        // The last tile fills the gap and slot 13 is emptied, leaving the hand as it would be
        // after the discard. This also works when the discard is slot 13 itself.
        tehai[slot] = tehai[13];
        tehai[13] = 0;
        player->SortTehai();
        S::CalcTempai(tehai, S::AGARI_HAI[who], S::FURO_HAI[who], false);
        int count = 0, han = 0;
        bool furiten = false;
        const HaiList16 waits = S::AGARI_HAI[who];
        for (int w : waits) {
            if (w == 0) break;
            count += S::HAI_COUNT[who][MahjongConst::Kind(w)];
            const int h = CalcHan(w);
            if (h > han) han = h;
            furiten |= player->IsSutehai(w);
        }
        // One wait among the seat's own discards makes the whole hand furiten: 5 unseen tiles
        // count as 3, while 1, 2 or 3 count as 1.
        if (furiten && count > 0) count = count <= 2 ? 1 : count - 2;
        if (count > 0) {
            // Both comparisons are strict, so a candidate equal in count and han does not displace
            // an earlier one.
            if ((count == bestCount && han > bestHan) || count > bestCount) {
                bestTile = t;
                bestCount = count;
                bestHan = han;
            }
        }
        tehai = saved;
    }
    yaku.REACH = 0;
    return ReachResult(bestTile, bestHan, bestCount);
}

bool ReachThink::ExistReachPlayer() const {
    return ThinkLogic::ExistReachPlayer(player->index);
}

int ReachThink::CalcHan(int haiId) {
    MJLogicYaku& yaku = S::YAKU_DATA[player->index];
    const bool ichijun = yaku.ICHIJUN;
    // Cleared for the count and put back afterwards, so that the flag cannot raise the han of a
    // riichi not yet declared.
    yaku.ICHIJUN = false;
    const AgariResult result = YakuCounter::countWithHai(haiId, player->index, false);
    yaku.ICHIJUN = ichijun;
    return result.han;
}

}  // namespace morvane::mahjong
