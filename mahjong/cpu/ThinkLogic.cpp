#include "mahjong/cpu/ThinkLogic.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "mahjong/cpu/SyantenTable.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

bool IsYaochu(int code) {
    const int n = code & 0x0F;
    return C::IsJihai(code) || n == 1 || n == 9;
}

bool IsChuchan(int code) {
    const int n = code & 0x0F;
    return !C::IsJihai(code) && n >= 2 && n <= 8;
}

bool InSeat(int index) {
    return index >= 0 && index < 4;
}

// Thirteen orphans and seven pairs (as SyantenKokushi and SyantenTitoitu count them) from the kinds held,
// the kinds held twice or more, and the same of the thirteen orphan kinds.
int Kokushi(int orphanKinds, int orphanPairs) {
    return 13 - orphanKinds - (orphanPairs > 0 ? 1 : 0);
}
int Titoitu(int kinds, int pairs) {
    return 6 - pairs + std::max(0, 7 - kinds);
}

// Bit k set for each of the thirteen orphan kinds.
constexpr uint64_t kOrphans = uint64_t{1} << 1 | uint64_t{1} << 9 | uint64_t{1} << 17 | uint64_t{1} << 25 |
                              uint64_t{1} << 33 | uint64_t{1} << 41 | uint64_t{0x7F} << 49;

// Bit k set for each kind that is a tile: 1-9 of the three suits and the seven honours.
constexpr uint64_t kTileKinds =
    uint64_t{0x1FF} << 1 | uint64_t{0x1FF} << 17 | uint64_t{0x1FF} << 33 | uint64_t{0x7F} << 49;

}  // namespace

const MJArray<int, 13> ThinkLogic::KokushiHai = {{1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55}};

int ThinkLogic::CalcSyanten(const TehaiArray& tehaiList, int limit) {
    const int empty = CountHand(tehaiList);
    const int start = std::min({limit, 8, Kokushi(orphanKinds_, orphanPairs_), Titoitu(kinds_, pairs_)});
    // A kind between the suits would join runs across them and a fifth copy has no pattern: the group
    // tables read neither, only the search does.
    if ((held_ & ~kTileKinds) != 0 || overfull_) return SearchNormal(empty, start);
    _shanten_normal = std::min(start, TableNormal(empty));
    return _shanten_normal;
}

int ThinkLogic::CalcSyantenBySearch(const TehaiArray& tehaiList, int limit) {
    const int empty = CountHand(tehaiList);
    return SearchNormal(empty,
                        std::min({limit, 8, Kokushi(orphanKinds_, orphanPairs_), Titoitu(kinds_, pairs_)}));
}

int ThinkLogic::CountHand(const TehaiArray& tehaiList) {
    // Powers of five by number: a tile's place in its group's pattern (0 for a kind between the suits,
    // which only the search reads).
    static constexpr int kPlace[16] = {0, 1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 0, 0, 0, 0, 0, 0};
    int* count = haiCount.v;
    // Every calculation leaves haiCount describing its hand, so only the last hand's kinds are non-zero.
    for (uint64_t kinds = held_; kinds != 0; kinds &= kinds - 1) count[std::countr_zero(kinds)] = 0;
    int empty = 0, rest = 0, kinds = 0, pairs = 0, orphanKinds = 0, orphanPairs = 0;
    int patterns[4] = {0, 0, 0, 0};
    uint64_t held = 0;
    bool overfull = false;
    for (int code : tehaiList) {
        const int kind = C::Kind(code);
        if (kind == 0) {
            ++empty;
            continue;
        }
        // A code whose kind is no tile (a hidden 255) is neither a tile nor an empty slot.
        if (kind > MAX_TEHAI_ID) continue;
        const int c = ++count[kind];
        kinds += c == 1;
        pairs += c == 2;
        const int orphan = static_cast<int>(kOrphans >> kind & 1);
        orphanKinds += orphan & (c == 1);
        orphanPairs += orphan & (c == 2);
        overfull |= c > 4;
        ++rest;
        held |= uint64_t{1} << kind;
        patterns[kind >> 4] += kPlace[kind & 0x0F];
    }
    rest_ = rest;
    held_ = held;
    overfull_ = overfull;
    kinds_ = kinds;
    pairs_ = pairs;
    orphanKinds_ = orphanKinds;
    orphanPairs_ = orphanPairs;
    std::copy(patterns, patterns + 4, patterns_);
    return empty;
}

namespace {

using Profile = SyantenTable::Profile;

// Most partial melds (up to four) per head and meld count over some groups; -1 for no reading. top[head]
// is the most melds of any reading with that head (-1 none): the loops go no further.
struct Most {
    int v[2][5];
    int top[2];
};

Most FromProfile(Profile group) {
    Most most{{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}, {-1, -1}};
    for (int head = 0; head < 2; ++head) {
        for (int melds = 0; melds < 5; ++melds) {
            most.v[head][melds] = SyantenTable::Partials(group, head, melds);
            if (most.v[head][melds] >= 0) most.top[head] = melds;
        }
    }
    return most;
}

// The readings of `most`'s groups and one group more: the groups never share a meld or partial meld.
Most Combine(const Most& most, const Most& group) {
    Most next{{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}, {-1, -1}};
    for (int head = 0; head < 2; ++head) {
        for (int melds = 0; melds <= most.top[head]; ++melds) {
            const int have = most.v[head][melds];
            if (have < 0) continue;
            for (int h = 0; h + head < 2; ++h) {
                const int last = std::min(group.top[h], 4 - melds);
                for (int m = 0; m <= last; ++m) {
                    const int partials = group.v[h][m];
                    if (partials < 0) continue;
                    int& slot = next.v[head + h][melds + m];
                    slot = std::max(slot, std::min(4, have + partials));
                    next.top[head + h] = std::max(next.top[head + h], melds + m);
                }
            }
        }
    }
    return next;
}

// The normal form's shanten of the readings in `most` with `called` more melds (every three empty slots
// are one; there are at most four in fourteen slots).
int Best(const Most& most, int called) {
    int best = 8;
    for (int head = 0; head < 2; ++head) {
        const int last = std::min(most.top[head], 4 - called);
        for (int melds = 0; melds <= last; ++melds) {
            const int all = melds + called;
            // Partial melds count only up to four blocks with the melds.
            if (most.v[head][melds] >= 0)
                best = std::min(best, 8 - 2 * all - std::min(most.v[head][melds], 4 - all) - head);
        }
    }
    return best;
}

Profile GroupProfile(int g, int pattern) {
    return g == 3 ? SyantenTable::Honours(pattern) : SyantenTable::Suit(pattern);
}

}  // namespace

int ThinkLogic::TableNormal(int empty) const {
    Most most = FromProfile(GroupProfile(0, patterns_[0]));
    for (int g = 1; g < 4; ++g) most = Combine(most, FromProfile(GroupProfile(g, patterns_[g])));
    return Best(most, empty / 3);
}

bool ThinkLogic::CalcSyantenLessOne(const TehaiArray& tehaiList, int limit, MJArray<int8_t, 64>& out) {
    const int empty = CountHand(tehaiList) + 1;
    if ((held_ & ~kTileKinds) != 0 || overfull_) return false;
    const int* patterns = patterns_;
    Most groups[4];
    for (int g = 0; g < 4; ++g) groups[g] = FromProfile(GroupProfile(g, patterns[g]));
    // The other three groups of each group that holds a tile: only the taken kind's group changes.
    Most others[4];
    for (int g = 0; g < 4; ++g) {
        if (patterns[g] == 0) continue;
        bool first = true;
        for (int o = 0; o < 4; ++o) {
            if (o == g) continue;
            others[g] = first ? groups[o] : Combine(others[g], groups[o]);
            first = false;
        }
    }
    for (uint64_t kinds = held_; kinds != 0; kinds &= kinds - 1) {
        const int k = std::countr_zero(kinds);
        const int g = k >> 4;
        // The other forms with one copy of k fewer: a lone copy leaves the kinds, a second one the pairs.
        const int c = haiCount.v[k];
        const bool orphan = (kOrphans >> k & 1) != 0;
        const int start =
            std::min({limit, 8, Kokushi(orphanKinds_ - (orphan && c == 1), orphanPairs_ - (orphan && c == 2)),
                      Titoitu(kinds_ - (c == 1), pairs_ - (c == 2))});
        const int pattern = patterns[g] - SyantenTable::kPow5[(k & 0x0F) - 1];
        out[k] = static_cast<int8_t>(
            std::min(start, Best(Combine(others[g], FromProfile(GroupProfile(g, pattern))), empty / 3)));
    }
    return true;
}

int ThinkLogic::SearchNormal(int empty, int start) {
    _mentu = empty / 3;
    _toitu = 0;
    _kouho = 0;
    // The search only cuts branches that cannot go below the best so far, so starting from the limit
    // changes no answer below it.
    _shanten_normal = start;
    const uint64_t dropped = DropIsolated();
    // Each pass restores the counts, so the kinds held now are the kinds held at every pass.
    for (uint64_t kinds = held_; kinds != 0; kinds &= kinds - 1) {
        const int k = std::countr_zero(kinds);
        if (haiCount.v[k] < 2) continue;
        Take(k, 2);
        _toitu = 1;
        mentu_cut(1);
        Put(k, 2);
        _toitu = 0;
    }
    mentu_cut(1);
    // haiCount describes the whole hand again.
    for (uint64_t kinds = dropped; kinds != 0; kinds &= kinds - 1) Put(std::countr_zero(kinds), 1);
    return _shanten_normal;
}

// A lone tile with no held kind within two in its suit (any lone honour) joins no meld, head or partial
// meld in any reading, so the normal-form search may leave it out. The green dragon stays: holding it
// stops the meld scan before the red dragon.
uint64_t ThinkLogic::DropIsolated() {
    const int* count = haiCount.v;
    uint64_t dropped = 0;
    // Kinds in ascending order; a kind dropped earlier no longer counts as a neighbour of a later one.
    for (uint64_t kinds = held_; kinds != 0; kinds &= kinds - 1) {
        const int k = std::countr_zero(kinds);
        if (count[k] != 1 || k == MahjongConst::JIHAI_HATSU) continue;
        const bool honour = k > MahjongConst::JIHAI;
        if (!honour &&
            (count[k - 1] != 0 || count[k + 1] != 0 || (k >= 2 && count[k - 2] != 0) || count[k + 2] != 0)) {
            continue;
        }
        Take(k, 1);
        dropped |= uint64_t{1} << k;
    }
    return dropped;
}

int ThinkLogic::SyantenKokushi() const {
    int kinds = 0;
    bool pair = false;
    for (int k : KokushiHai) {
        if (haiCount.v[k] > 0) ++kinds;
        if (haiCount.v[k] >= 2) pair = true;
    }
    return 13 - kinds - (pair ? 1 : 0);
}

int ThinkLogic::SyantenTitoitu() const {
    int pairs = 0, kinds = 0;
    for (int k = 1; k <= MAX_TEHAI_ID; ++k) {
        if (haiCount.v[k] > 0) ++kinds;
        if (haiCount.v[k] >= 2) ++pairs;
    }
    return 6 - pairs + std::max(0, 7 - kinds);
}

void ThinkLogic::Take(int k, int n) {
    haiCount.v[k] -= n;
    rest_ -= n;
    if (haiCount.v[k] == 0) held_ &= ~(uint64_t{1} << k);
}

void ThinkLogic::Put(int k, int n) {
    if (haiCount.v[k] == 0) held_ |= uint64_t{1} << k;
    haiCount.v[k] += n;
    rest_ += n;
}

void ThinkLogic::mentu_cut(int haiId) {
    // A branch gains at most 2 per block left and 2 per 3 tiles left: stop when even that cannot beat the
    // best (no evaluation below this point could lower it).
    const int bound = 8 - 2 * _mentu - _toitu - std::min(2 * (4 - _mentu), 2 * rest_ / 3);
    if (bound >= _shanten_normal) return;
    const int* count = haiCount.v;
    if (haiId <= 54) {
        // The held kinds from haiId on; every branch below restores them before the next kind.
        for (uint64_t kinds = held_ >> haiId << haiId; kinds != 0; kinds &= kinds - 1) {
            const int k = std::countr_zero(kinds);
            if (count[k] >= 3) {
                Take(k, 3);
                ++_mentu;
                mentu_cut(k);
                --_mentu;
                Put(k, 3);
                if (bound >= _shanten_normal) return;
            }
            if (k < 48 && count[k + 1] > 0 && count[k + 2] > 0) {
                Take(k, 1);
                Take(k + 1, 1);
                Take(k + 2, 1);
                ++_mentu;
                mentu_cut(k);
                --_mentu;
                Put(k, 1);
                Put(k + 1, 1);
                Put(k + 2, 1);
                if (bound >= _shanten_normal) return;
            }
            if (k > 53) break;
        }
    }
    taatu_cut(1);
}

void ThinkLogic::taatu_cut(int haiId) {
    const int* count = haiCount.v;
    // Partial melds stop at four blocks and take two tiles each: when even that many cannot beat the
    // best, neither can this node's own evaluation.
    const int bound =
        8 - _kouho - 2 * _mentu - _toitu - std::max(std::min(4 - _mentu - _kouho, rest_ / 2), 0);
    if (bound >= _shanten_normal) return;
    if (haiId < 55 && _mentu + _kouho < 4) {
        // Held kinds from haiId up to 54.
        const uint64_t upTo54 = (uint64_t{1} << 55) - 1;
        for (uint64_t kinds = (held_ & upTo54) >> haiId << haiId; kinds != 0; kinds &= kinds - 1) {
            const int k = std::countr_zero(kinds);
            if (count[k] == 2) {
                Take(k, 2);
                ++_kouho;
                taatu_cut(k);
                --_kouho;
                Put(k, 2);
                if (bound >= _shanten_normal) return;
            }
            for (int d = 1; d <= 2; ++d) {
                if (k >= 48 - d || count[k + d] == 0) continue;
                Take(k, 1);
                Take(k + d, 1);
                ++_kouho;
                taatu_cut(k);
                --_kouho;
                Put(k, 1);
                Put(k + d, 1);
                if (bound >= _shanten_normal) return;
            }
        }
    }
    const int s = 8 - _kouho - 2 * _mentu - _toitu;
    if (s < _shanten_normal) _shanten_normal = s;
}

// --- predicates over a seat's engine rows ---

bool ThinkLogic::isYakuhai(int index, int haiId) {
    const int kind = C::Kind(haiId);
    if (kind >= C::JIHAI_HAKU && kind <= C::JIHAI_CHUN) return true;
    if (kind == C::JIHAI_TON + S::BA) return true;
    const Player* seat = FieldData::Current().player(index);
    const int wind = seat != nullptr ? seat->kaze() : (index - S::OYA + 4) % 4;
    return kind == C::JIHAI_TON + wind;
}

bool ThinkLogic::isFuroYakuhai(int index) {
    if (!InSeat(index)) return false;
    for (int g = 0; g < 4; ++g) {
        if (S::FURO_TYPE[index][g] != C::ANKAN && isYakuhai(index, S::FURO_HAI[index][g * 5])) return true;
    }
    const TehaiArray& tehai = S::TEHAI[index];
    for (int i = 0; i + 2 <= 12; ++i) {
        const int kind = C::Kind(tehai[i]);
        if (kind != 0 && C::Kind(tehai[i + 1]) == kind && C::Kind(tehai[i + 2]) == kind &&
            isYakuhai(index, kind)) {
            return true;
        }
    }
    return false;
}

bool ThinkLogic::hasYakuhaiToitsu(int index) {
    if (!InSeat(index)) return false;
    const TehaiArray& tehai = S::TEHAI[index];
    for (int i = 0; i + 1 < S::LEN_TEHAI; ++i) {
        const int kind = C::Kind(tehai[i]);
        if (kind != 0 && C::Kind(tehai[i + 1]) == kind && isYakuhai(index, kind)) return true;
    }
    return false;
}

int ThinkLogic::countChuchanPai(int index) {
    if (!InSeat(index)) return 0;
    int n = 0;
    for (int code : S::FURO_HAI[index]) {
        if (code == 0) continue;
        if (IsYaochu(code)) return 0;
        ++n;
    }
    for (int code : S::TEHAI[index]) n += code != 0 && IsChuchan(code);
    return n;
}

bool ThinkLogic::isKuitanThink(int index, int minHai, int minDora) {
    if (!InSeat(index)) return false;
    if (FieldData::Current().IsAllLast() && S::STATUS_RANK[index] != 0 && S::OYA != index) return false;
    if (minDora > 0 && DoraCount(index) < minDora) return false;
    for (int code : S::FURO_HAI[index]) {
        if (code != 0 && IsYaochu(code)) return false;
    }
    return countChuchanPai(index) >= minHai;
}

bool ThinkLogic::canKuitanNaki(int index, int minHai, int minDora, int maxFuro) {
    const Player* seat = FieldData::Current().player(index);
    if (seat == nullptr) return false;
    if (maxFuro != 0 && seat->FuroCount() >= maxFuro) return false;
    return isKuitanThink(index, minHai, minDora);
}

int ThinkLogic::DoraCount(int index) {
    if (!InSeat(index)) return 0;
    const FieldData& field = FieldData::Current();
    int n = 0;
    for (int code : S::FURO_HAI[index]) n += code != 0 && field.IsDora(code);
    for (int code : S::TEHAI[index]) n += code != 0 && field.IsDora(code);
    return n;
}

bool ThinkLogic::ExistReachPlayer(int player) {
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != player && S::YAKU_DATA[seat].REACH != 0) return true;
    }
    return false;
}

}  // namespace morvane::mahjong
