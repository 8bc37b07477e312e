/*
 * Judges a call by comparing the shanten of the hand before and after it. Each simulated call
 * edits a copy of the seat's row in S::TEHAI, so the real hand stays untouched while options are
 * tried. The pon and chi tests first reduce the copy to kinds, then blank the tiles that would
 * leave the hand, and a lower shanten counts as progress.
 */
#include "mahjong/cpu/NakiThink.h"

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

TehaiArray Kinds(const TehaiArray& tehai) {
    TehaiArray kinds{};
    for (int i = 0; i < S::LEN_TEHAI; ++i) kinds[i] = MahjongConst::Kind(tehai[i]);
    return kinds;
}

// Empties the first slot of the copy holding the kind (none when the kind is not there).
void EmptyFirst(TehaiArray& kinds, int haiId) {
    const int kind = MahjongConst::Kind(haiId);
    for (int& code : kinds) {
        // Slots with 0 are empty, so they are passed over even if the wanted kind is 0 itself.
        if (code != 0 && code == kind) {
            code = 0;
            return;
        }
    }
}

}  // namespace

int NakiThink::CalcSyanten() {
    return logic.CalcSyanten(S::TEHAI[player->index]);
}

int NakiThink::CalcSyantenWithHai(int haiId) {
    TehaiArray copy = S::TEHAI[player->index];
    copy[13] = haiId;
    return logic.CalcSyanten(copy);
}

bool NakiThink::ShouldPon(int ponHaiId) {
    TehaiArray kinds = Kinds(S::TEHAI[player->index]);
    // Each call blanks one slot, so two calls take out the two tiles a pon uses.
    EmptyFirst(kinds, ponHaiId);
    EmptyFirst(kinds, ponHaiId);
    return logic.CalcSyanten(kinds) < CalcSyanten();
}

int NakiThink::CalcChiSyanten(int, int haiId2, int haiId3) {
    TehaiArray kinds = Kinds(S::TEHAI[player->index]);
    EmptyFirst(kinds, haiId2);
    EmptyFirst(kinds, haiId3);
    return logic.CalcSyanten(kinds);
}

std::optional<NakiPattern> NakiThink::CalcBestChiPattern(int haiId,
                                                         const std::vector<NakiPattern>& patterns) {
    const TehaiArray& tehai = S::TEHAI[player->index];
    std::optional<NakiPattern> best;
    // s falls with each accepted option and the comparison is strict, so the earlier of two equal
    // options stays. From shanten 2, options giving 2, 1 and 1 select the second.
    int s = CalcSyanten();
    for (const NakiPattern& option : patterns) {
        if (!TehaiArray::InRange(option.haiIndex1) || !TehaiArray::InRange(option.haiIndex2)) continue;
        const int t = CalcChiSyanten(haiId, tehai[option.haiIndex1], tehai[option.haiIndex2]);
        if (t < s) {
            best = option;
            s = t;
        }
    }
    return best;
}

void NakiThink::CheckGuideChiPattern(int haiId, std::vector<NakiPattern>& patterns) {
    const TehaiArray& tehai = S::TEHAI[player->index];
    int lowest = 26;
    for (NakiPattern& option : patterns) {
        if (!TehaiArray::InRange(option.haiIndex1) || !TehaiArray::InRange(option.haiIndex2)) continue;
        option.score = 2 * CalcChiSyanten(haiId, tehai[option.haiIndex1], tehai[option.haiIndex2]);
        if (option.score < lowest) lowest = option.score;
    }
    // Marking needs a second pass because the lowest score is known only after the first. Shanten
    // 2, 1 and 1 score 4, 2 and 2, so both of the last two are marked.
    for (NakiPattern& option : patterns) option.showMark = option.score == lowest;
}

}  // namespace morvane::mahjong
