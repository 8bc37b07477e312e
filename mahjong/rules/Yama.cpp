/*
 * Builds, shuffles and hands out the wall. An offline hand runs SetupYama and then SetupWampai,
 * which copies the wall's end into MJLogicSys::WAMPAI, while SetupWithData fills both from ready
 * data. Tsumo then draws from the front of the wall and WampaiTsumo from the copied slots, and
 * both lower the one shared rest and the drawing seat's unseen counts.
 */
#include "mahjong/rules/Yama.h"

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/TableHelpers.h"

namespace morvane::mahjong {
namespace {

// Lowers seat who's unseen count of the code's kind; hidden tiles and empty codes are not counted.
void SeeTile(int who, int code) {
    if (code == 0 || code == MahjongConst::UNKNOWN_HAI) return;
    MJLogicSys::HAI_COUNT[who][MahjongConst::Kind(code)]--;
}

}  // namespace

Yama& Yama::Instance() {
    static Yama instance;
    return instance;
}

Yama::Yama() : arrayYama(YAMANUM, 0), random_(&defaultRandom_) {}

void Yama::Clear() {
    arrayYama.assign(YAMANUM, 0);
    rest = 0;
    yamaPtr = 0;
}

// yamaPtr is left alone here, so Clear has to come first once tiles have been drawn from an
// earlier wall.
void Yama::SetupYama() {
    rest = YAMANUM;
    const MJLogicRule& rule = MJLogicSys::MAH_RULE;
    int akaLeft[3] = {rule.RULE_AKA_NUM[0], rule.RULE_AKA_NUM[1], rule.RULE_AKA_NUM[2]};
    const int akaNumber = rule.RULE_AKA_KIND;
    arrayYama.assign(YAMANUM, 0);
    int n = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (int suit = 0; suit < 3; ++suit) {
            for (int number = 1; number <= 9; ++number) {
                int code = suit * 16 + number;
                if (number == akaNumber && akaLeft[suit] > 0) {
                    code |= MahjongConst::AKAHAI_BIT;
                    --akaLeft[suit];
                }
                arrayYama[n++] = code;
            }
        }
        for (int kind = MahjongConst::JIHAI_TON; kind <= MahjongConst::JIHAI_CHUN; ++kind)
            arrayYama[n++] = kind;
    }
    // Fisher-Yates: position i swaps with a uniform position of the part not yet fixed.
    for (int i = 0; i < YAMANUM; ++i) {
        const int j = random_->Range(i, YAMANUM);
        std::swap(arrayYama[i], arrayYama[j]);
    }
}

// Slots 0-3 take positions 134, 135, 132 and 133. The wall keeps its copies, but with rest down
// from 136 to 122, live draws from position 0 stop before position 122.
void Yama::SetupWampai() {
    for (int k = 0; k < 7; ++k) {
        MJLogicSys::WAMPAI[2 * k] = IndexOf(134 - 2 * k);
        MJLogicSys::WAMPAI[2 * k + 1] = IndexOf(135 - 2 * k);
    }
    rest -= 14;
}

bool Yama::SetupWithData(const std::vector<int>& yama, const std::vector<int>& wampai, int ptr,
                         int restCount) {
    // Clearing before the check leaves an empty wall after a refusal, with WAMPAI untouched.
    Clear();
    if (wampai.size() != 14 || ptr < 0 || static_cast<size_t>(ptr) > yama.size()) return false;
    arrayYama = yama;
    rest = restCount;
    yamaPtr = ptr;
    for (int i = 0; i < 14; ++i) MJLogicSys::WAMPAI[i] = wampai[i];
    return true;
}

int Yama::Tsumo(int who) {
    if (!IsSeat(who)) return RefuseIndex(who, 4);
    // An exhausted wall, or a draw position past the end of a wall given by the server, draws nothing.
    if (rest <= 0 || yamaPtr < 0 || static_cast<size_t>(yamaPtr) >= arrayYama.size()) return 0;
    --rest;
    for (int s = 0; s < 4; ++s) MJLogicSys::YAKU_DATA[s].REST = rest;
    int code = arrayYama[yamaPtr++];
    // A code without a kind becomes 0, yet it has already used up its position and one of rest.
    if (MahjongConst::Kind(code) == 0) code = 0;
    SeeTile(who, code);
    return code;
}

int Yama::WampaiTsumo(int who) {
    if (!IsSeat(who)) {
        RefuseIndex(who, 4);
        return MahjongConst::UNKNOWN_HAI;
    }
    for (int slot = 0; slot < 4; ++slot) {
        const int code = MJLogicSys::WAMPAI[slot];
        if (code == 0) continue;
        // The emptied slot makes the next replacement draw move on to the following one.
        MJLogicSys::WAMPAI[slot] = 0;
        SeeTile(who, code);
        --rest;
        return code;
    }
    return MahjongConst::UNKNOWN_HAI;
}

int Yama::IndexOf(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= arrayYama.size()) return 0;
    return arrayYama[index];
}

}  // namespace morvane::mahjong
