/*
 * Answers questions about a seat's situation from the shared state in MJLogicSys and the wall,
 * without changing either. The two tests against riichi seats share one walk over the discards and
 * differ only in the comparison they pass to it. Tile codes hold the number in the low four bits
 * and the suit in the two bits above, where 3 stands for honours.
 */
#include "mahjong/cpu/FurtherThink.h"

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

// Calls each of the discards of every other seat in riichi until one answers true.
template <typename Test>
bool AnyRiichiDiscard(const Player& seat, Test test) {
    for (int other = 0; other < 4; ++other) {
        if (other == seat.index || S::YAKU_DATA[other].REACH == 0) continue;
        for (int code : S::SUTEHAI[other]) {
            // A zero marks the end of the discards thrown so far.
            if (code == 0) break;
            if (test(code)) return true;
        }
    }
    return false;
}

}  // namespace

bool FurtherThink::conditionMatches(const Player& seat, bool tonba, bool nanba, bool myOya, bool notOya) {
    // The flags are alternatives: one that applies is enough, none set gives false, and myOya
    // together with notOya matches for any seat.
    return (tonba && S::BA == MahjongConst::TONBA) || (nanba && S::BA == MahjongConst::NANBA) ||
           (myOya && S::OYA == seat.index) || (notOya && S::OYA != seat.index);
}

bool FurtherThink::isGenbutsu(const Player& seat, int tile) {
    return AnyRiichiDiscard(
        seat, [tile](int code) { return MahjongConst::Kind(code) == MahjongConst::Kind(tile); });
}

bool FurtherThink::isSuji(const Player& seat, int tile) {
    // An empty slot (0) and honours have no number group.
    if (tile == 0 || MahjongConst::IsJihai(tile)) return false;
    return AnyRiichiDiscard(seat, [tile](int code) {
        // The remainder by 3 names the group: 2, 5 and 8 all leave 2. A tile of the same kind as
        // the discard passes too, so a caller that ranks the two cases apart must ask isGenbutsu
        // first.
        return !MahjongConst::IsJihai(code) && (code & 0x30) == (tile & 0x30) &&
               (code & 0x0F) % 3 == (tile & 0x0F) % 3;
    });
}

bool FurtherThink::IsTerminal(int tile) {
    const int n = tile & 0x0F;
    return !MahjongConst::IsJihai(tile) && MahjongConst::Kind(tile) != 0 && (n == 1 || n == 9);
}

int FurtherThink::WallAhead(int n) {
    const Yama& yama = Yama::Instance();
    return yama.IndexOf(yama.yamaPtr + n);
}

void FurtherThink::CalcSomete(const Player& seat, bool& manzu, bool& pinzu, bool& souzu) {
    int bySuit[4] = {0, 0, 0, 0};
    for (int code : S::TEHAI[seat.index]) ++bySuit[code == 0 ? 0 : (code >> 4) & 3];
    // The halving rounds down: one honour leaves the need at 8, while three lower it to 7.
    const int need = 8 - bySuit[3] / 2;
    manzu |= bySuit[0] >= need;
    pinzu |= bySuit[1] >= need;
    souzu |= bySuit[2] >= need;
}

int FurtherThink::Draw() {
    return CpuRandom::Get().Range(0, 100);
}

}  // namespace morvane::mahjong
