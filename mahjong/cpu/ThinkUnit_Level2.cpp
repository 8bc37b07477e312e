/*
 * Weighs a discard by the shanten it leaves, the worth of dora and honours, and the neighbours a
 * suited tile has in hand. onTeban first looks for an opponent whose calls make a dragon risky to
 * throw, and jihaiPriority then reads the flags it leaves. basePriority keeps a table of shanten
 * by kind, so scoring one slot after another of the same hand shares the work.
 */
#include "mahjong/cpu/ThinkUnit_Level2.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

// Shanten term by the shanten left after the discard (0 to 3); every other value adds nothing.
constexpr int kShantenTerm[4] = {-80, -30, -12, -5};
// Serves as the shanten limit too: a hand at 6 reads as 4, which is past the table and adds 0, so
// nothing is lost by stopping there.
constexpr int kNoTerm = 4;

}  // namespace

void ThinkUnit_Level2::onTeban() {
    hakuPao = hatsuPao = chunPao = false;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == player->index) continue;
        bool haku = false, hatsu = false, chun = false;
        for (int g = 0; g < 4; ++g) {
            const int kind = C::Kind(S::FURO_HAI[seat][g * 5]);
            haku |= kind == C::JIHAI_HAKU;
            hatsu |= kind == C::JIHAI_HATSU;
            chun |= kind == C::JIHAI_CHUN;
        }
        // With all three dragons already called there is no third set left to withhold, so the
        // flags stay false.
        if (haku && hatsu && chun) return;
        if (hatsu && haku) {
            chunPao = true;
            return;
        }
        if (haku && chun) {
            hatsuPao = true;
            return;
        }
        if (hatsu && chun) {
            hakuPao = true;
            return;
        }
    }
}

int ThinkUnit_Level2::basePriority(bool, int haiIndex, bool) {
    const TehaiArray& hand = S::TEHAI[player->index];
    TehaiArray copy = hand;
    const bool inHand = TehaiArray::InRange(haiIndex);
    const int kind = inHand ? C::Kind(hand[haiIndex]) : 0;
    copy[haiIndex] = 0;
    if (!shantenCached_ || !(hand == shantenHand_)) {
        shantenCached_ = true;
        shantenHand_ = hand;
        shantenByKind_.Fill(kUnknown);
        // Every held kind at once; a hand the group tables cannot read is asked slot by slot.
        logic.CalcSyantenLessOne(hand, kNoTerm, shantenByKind_);
    }
    int8_t scratch = kUnknown;
    int8_t& cached = inHand ? shantenByKind_[kind] : scratch;
    // Stores through the reference into the table, so a second copy of the same kind is not
    // calculated again.
    if (cached == kUnknown) cached = static_cast<int8_t>(logic.CalcSyanten(copy, kNoTerm));
    const int s = cached;
    return s >= 0 && s <= 3 ? kShantenTerm[s] : 0;
}

int ThinkUnit_Level2::doraPriority(bool, int haiId) {
    if (!C::IsJihai(haiId)) return 5;
    const bool yakuhai = ThinkLogic::isYakuhai(player->index, haiId);
    if (player->HaiCount(haiId) >= 2) return yakuhai ? 40 : 20;
    return yakuhai ? 10 : 3;
}

int ThinkUnit_Level2::jihaiPriority(bool, int haiId, bool) {
    const int v = ThinkLogic::isYakuhai(player->index, haiId) ? 4 : 1;
    if (player->HaiCount(haiId) >= 2) return v;
    const int unseen = S::HAI_COUNT[player->index][C::Kind(haiId)];
    int p = unseen >= 2 ? v : unseen == 1 ? v - 4 : v - 100;
    const int kind = C::Kind(haiId);
    if ((kind == C::JIHAI_HAKU && hakuPao) || (kind == C::JIHAI_HATSU && hatsuPao) ||
        (kind == C::JIHAI_CHUN && chunPao)) {
        // Outweighs the -100 for a kind with no copies unseen: a yakuhai dragon then scores 4 -
        // 100 + 200 = 104.
        p += 200;
    }
    return p;
}

int ThinkUnit_Level2::suhaiPriority(bool, int haiId) {
    const FieldData& field = FieldData::Current();
    const int k = C::Kind(haiId);
    int v = 3;
    if (player->HasHai(k - 1)) v = field.IsDora(k - 1) ? 8 : 7;
    if (player->HasHai(k + 1)) v += field.IsDora(k + 1) ? 5 : 4;
    if (player->HasHai(k - 2)) v += 2;
    if (player->HasHai(k + 2)) v += 2;
    // Holding 4 and 6 around a 5, with no 3 or 7 and no dora, gives 7 + 4 = 11, which this lifts
    // to 14.
    if (v >= 11) v += 3;
    const int n = k & 0x0F;
    const int suit = k & 0x30;
    // A held 4 can already use the 2 and 3 that a 1 needs, hence the larger cut.
    if (n == 1) v -= player->HasHai(suit | 4) ? 6 : 1;
    if (n == 9) v -= player->HasHai(suit | 6) ? 6 : 1;
    return v;
}

int ThinkUnit_Level2::syojihaiPriority(bool, int haiId, int haiCount) {
    const bool yakuhai = ThinkLogic::isYakuhai(player->index, haiId);
    switch (haiCount) {
        case 2:
            return yakuhai ? 25 : 8;
        case 3:
            return yakuhai ? 40 : 12;
        case 4:
            return 12;
        default:
            return 0;
    }
}

}  // namespace morvane::mahjong
