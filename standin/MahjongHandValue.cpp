/*
 * Measures hands on an array of tile counts indexed by kind: the suits at 1-9, 17-25 and 33-41,
 * the honours at 49-55. Shanten searches each suit and honour alone, merges their tables and
 * compares the result with seven pairs. ValueOf takes only complete hands, tries every split into
 * a pair and sets for the highest fu, adds up the yaku and lets Pay turn fu and han into payments.
 * The recursive searches take tiles out of the counts and must put them back before trying the
 * next choice.
 */
#include "standin/MahjongHandValue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "standin/MahjongTiles.h"

namespace standin::mahjong {
namespace {

using Counts64 = std::array<int, 64>;

constexpr int kWhite = 53;
constexpr int kRed = 55;

// Looks only at the two kinds above k; the caller has made sure of k itself. A run starts at 7 at
// the latest (7-8-9).
bool RunFrom(const Counts64& c, int k) {
    return !IsHonor(k) && (k & 0x0F) <= 7 && c[k + 1] > 0 && c[k + 2] > 0;
}

// The shanten of the standard form. Sets and partial sets never span two suits, so each suit (and each
// honour) is searched alone for the most partial sets it gives with each count of sets, with and without
// the head; the groups are then combined. A computer seat weighs every discard with it on the match
// server's thread, so it has to be quick.
class ShantenSearch {
public:
    // need is the number of sets still to come from the closed tiles, 4 less the melds. It must
    // stay within 0 to 4, as a Table row has five cells.
    ShantenSearch(const Counts64& counts, int need) : c_(counts), need_(need) {}

    int Run() {
        // best[head][sets]: the most partial sets so far, -1 where none.
        Table best = Empty();
        best[0][0] = 0;
        for (int start : {1, 17, 33}) best = Combine(best, Group(start, start + 9));
        for (int k = 49; k < 56; ++k) best = Combine(best, Group(k, k + 1));
        int shanten = 8;
        for (int head = 0; head < 2; ++head) {
            for (int sets = 0; sets <= need_; ++sets) {
                if (best[head][sets] < 0) continue;
                // Each missing set costs two tiles, a partial set saves one of them and the head
                // saves one more. With need 4, three sets, one partial set and a head give 2 - 1 -
                // 1 = 0, ready; four sets and a head give -1. Partial sets beyond the missing sets
                // save nothing.
                shanten =
                    std::min(shanten, 2 * (need_ - sets) - std::min(best[head][sets], need_ - sets) - head);
            }
        }
        return shanten;
    }

private:
    using Table = std::array<std::array<int, 5>, 2>;

    static Table Empty() {
        Table t;
        for (auto& row : t) row.fill(-1);
        return t;
    }

    Table Combine(const Table& a, const Table& b) const {
        Table out = Empty();
        for (int ha = 0; ha < 2; ++ha) {
            // At most one side may bring the head, and the sets together may not pass need_.
            for (int hb = 0; ha + hb < 2; ++hb) {
                for (int sa = 0; sa <= need_; ++sa) {
                    for (int sb = 0; sa + sb <= need_; ++sb) {
                        if (a[ha][sa] < 0 || b[hb][sb] < 0) continue;
                        int& cell = out[ha + hb][sa + sb];
                        // Run never counts more than need_ partial sets, so capping at 4 loses
                        // nothing.
                        cell = std::max(cell, std::min(a[ha][sa] + b[hb][sb], 4));
                    }
                }
            }
        }
        return out;
    }

    // A group's table depends only on its counts, and a seat's hands repeat their groups from one discard
    // to the next, so each thread keeps the tables it has worked out (a few thousand at most in a match).
    Table Group(int start, int end) {
        // The key packs need_ from bit 28, the honour flag in bit 27 and nine counts of three bits
        // each below it. Counts 2 and 1 on the first two kinds give 2 + 8 = 10 in the low bits.
        // The start is left out, so equal shapes in different suits share one table.
        uint32_t key = static_cast<uint32_t>(need_) << 28 | static_cast<uint32_t>(end - start == 1) << 27;
        for (int k = start; k < end; ++k) key |= static_cast<uint32_t>(c_[k]) << (3 * (k - start));
        thread_local std::unordered_map<uint32_t, Table> known;
        if (const auto it = known.find(key); it != known.end()) return it->second;
        group_ = Empty();
        end_ = end;
        Search(start, 0, 0, 0);
        known.emplace(key, group_);
        return group_;
    }

    // Tries each use of the lowest kind left, as triplet, run, head, pair or two-tile partial set,
    // and records the counts reached at the group's end. It stays on k after taking tiles, so
    // further copies can be used in another way.
    void Search(int k, int sets, int partials, int head) {
        while (k < end_ && c_[k] == 0) ++k;
        if (k >= end_) {
            // Sets beyond need_ are of no use and count as need_.
            int& cell = group_[head][std::min(sets, need_)];
            cell = std::max(cell, std::min(partials, 4));
            return;
        }
        if (c_[k] >= 3) {
            c_[k] -= 3;
            Search(k, sets + 1, partials, head);
            c_[k] += 3;
        }
        if (k + 2 < end_ && RunFrom(c_, k)) {
            --c_[k], --c_[k + 1], --c_[k + 2];
            Search(k, sets + 1, partials, head);
            ++c_[k], ++c_[k + 1], ++c_[k + 2];
        }
        if (c_[k] >= 2) {
            c_[k] -= 2;
            if (head == 0) Search(k, sets, partials, 1);
            Search(k, sets, partials + 1, head);
            c_[k] += 2;
        }
        // A neighbour (4-5) or a gap of one (4-6). The end_ bound keeps both tiles in the suit and
        // rules this out for honours, whose group is one kind long.
        for (int d = 1; d <= 2 && k + d < end_; ++d) {
            if (c_[k + d] == 0) continue;
            --c_[k], --c_[k + d];
            Search(k, sets, partials + 1, head);
            ++c_[k], ++c_[k + d];
        }
        // What is left of this kind joins nothing.
        const int left = c_[k];
        // Lower kinds are already settled, so the leftover copies can be dropped together.
        c_[k] = 0;
        Search(k + 1, sets, partials, head);
        c_[k] = left;
    }

    // The search's own copy, whole again whenever Search returns.
    Counts64 c_;
    int need_;
    // end_ and group_ belong to the Group call in progress; Search reads the one and fills the
    // other.
    int end_ = 0;
    Table group_{};
};

// A closed set: a run by its lowest kind, otherwise a triplet.
struct Set {
    bool run = false;
    int kind = 0;
};

// Calls fn(pair, sets) for every split of the counts into a pair and `need` sets.
void Decompose(Counts64& c, int need, const std::function<void(int, const std::vector<Set>&)>& fn) {
    std::vector<Set> sets;
    // The lowest kind left must go into a triplet or start a run, since no lower tile remains to
    // join it; a branch that can do neither ends without calling fn. 111222333 is reported both as
    // three triplets and as three runs.
    std::function<void(int, int)> take = [&](int k, int pair) {
        while (k < 56 && c[k] == 0) ++k;
        if (k >= 56) {
            if (static_cast<int>(sets.size()) == need) fn(pair, sets);
            return;
        }
        if (c[k] >= 3) {
            c[k] -= 3;
            sets.push_back({false, k});
            take(k, pair);
            sets.pop_back();
            c[k] += 3;
        }
        if (RunFrom(c, k)) {
            --c[k], --c[k + 1], --c[k + 2];
            sets.push_back({true, k});
            take(k, pair);
            sets.pop_back();
            ++c[k], ++c[k + 1], ++c[k + 2];
        }
    };
    for (int p = 1; p < 56; ++p) {
        if (c[p] < 2) continue;
        c[p] -= 2;
        take(1, p);
        c[p] += 2;
    }
}

// A wind that is both seat and round wind gives 2, any other value kind 1, the rest 0.
int ValueHan(int kind, const WinFacts& f) {
    if (kind >= kWhite && kind <= kRed) return 1;
    return (kind == f.seatWind ? 1 : 0) + (kind == f.roundWind ? 1 : 0);
}

// An open triplet of simples is 2; concealment doubles it, a terminal or honour doubles it again
// and a kan multiplies by four, up to 32 for a concealed kan of honours.
int SetFu(int kind, bool concealed, bool kan) {
    const int fu = (concealed ? 4 : 2) * (IsTerminalOrHonor(kind) ? 2 : 1);
    return kan ? fu * 4 : fu;
}

// The most fu of a standard split with the winning tile in each place it can take.
int StandardFu(int pair, const std::vector<Set>& sets, const WinFacts& f, bool closedHand) {
    const int w = Kind(f.winningTile);
    int base = 20 + (closedHand && !f.tsumo ? 10 : 0) + (f.tsumo ? 2 : 0);
    for (const Meld& m : f.melds) {
        if (!m.run) base += SetFu(m.kind, !m.open, m.tiles == 4);
    }
    base += 2 * ValueHan(pair, f);
    int best = -1;
    // place is the triplet finished by the winning tile. On a ron that triplet scores as open
    // although it stands among the closed tiles; -1 leaves every set concealed.
    auto consider = [&](int place, bool opensTriplet, int waitFu) {
        int fu = base + waitFu;
        for (size_t i = 0; i < sets.size(); ++i) {
            if (!sets[i].run)
                fu += SetFu(sets[i].kind, !(opensTriplet && static_cast<int>(i) == place), false);
        }
        best = std::max(best, fu);
    };
    // Waiting on the pair earns 2 fu, as do the middle of a run and its edge: 8-9 waiting for 7,
    // or 1-2 waiting for 3. Two-sided waits and triplets add none.
    if (pair == w) consider(-1, false, 2);
    for (size_t i = 0; i < sets.size(); ++i) {
        const Set& s = sets[i];
        if (!s.run && s.kind == w) consider(static_cast<int>(i), !f.tsumo, 0);
        if (!s.run || w < s.kind || w > s.kind + 2) continue;
        const int low = s.kind & 0x0F;
        const bool edge = (w == s.kind && low == 7) || (w == s.kind + 2 && low == 1);
        consider(-1, false, (w == s.kind + 1 || edge) ? 2 : 0);
    }
    // Rounds up to the next ten: a closed ron on a middle wait with runs only has 20 + 10 + 2 =
    // 32, paid as 40.
    int fu = (best + 9) / 10 * 10;
    if (!closedHand && fu == 20) fu = 30;
    return fu;
}

// Four of a kind does not count as two pairs: seven different kinds are needed.
bool SevenPairs(const Counts64& c) {
    int pairs = 0;
    for (int n : c) pairs += n == 2 ? 1 : 0;
    return pairs == 7;
}

int RoundUp100(int v) {
    return (v + 99) / 100 * 100;
}

// Fills the payments from fu and han as the client's scoring tables do (no rounding up to mangan).
void Pay(HandValue& v, const WinFacts& f) {
    static constexpr std::array<int, 5> kKoRon = {8000, 12000, 16000, 24000, 32000};
    static constexpr std::array<int, 5> kOyaRon = {12000, 18000, 24000, 36000, 48000};
    static constexpr std::array<int, 5> kKoEach = {2000, 3000, 4000, 6000, 8000};
    static constexpr std::array<int, 5> kOyaEach = {4000, 6000, 8000, 12000, 16000};
    // fu times 2 to the power han + 2. At 30 fu and 3 han that is 960, so a non-dealer's ron pays
    // 3840, rounded up to 3900. At 4 han it is 1920, still under the 2000 that makes a mangan, and
    // pays 7700.
    const int base = v.fu << (v.han + 2);
    v.manganCount = v.han >= 13 ? 5 : v.han >= 11 ? 4 : v.han >= 8 ? 3 : v.han >= 6 ? 2 : v.han >= 5 ? 1 : 0;
    if (v.manganCount == 0 && base >= 2000) v.manganCount = 1;
    const int level = v.manganCount - 1;
    const int koRon = level >= 0 ? kKoRon[level] : RoundUp100(4 * base);
    const int oyaRon = level >= 0 ? kOyaRon[level] : RoundUp100(6 * base);
    const int koEach = level >= 0 ? kKoEach[level] : RoundUp100(base);
    const int oyaEach = level >= 0 ? kOyaEach[level] : RoundUp100(2 * base);
    if (!f.tsumo) {
        v.amount = f.dealer ? oyaRon : koRon;
        // Each counter adds 300 in all: the discarder pays it alone on a ron, while the three
        // payers of a self-draw add 100 each. amount leaves the counters out.
        v.point = v.amount + 300 * f.honba;
    } else if (f.dealer) {
        v.amount = 3 * oyaEach;
        v.point = oyaEach + 100 * f.honba;
    } else {
        v.amount = oyaEach + 2 * koEach;
        v.point = koEach + 100 * f.honba;
        v.pointOya = oyaEach + 100 * f.honba;
    }
}

}  // namespace

int Shanten(const std::vector<int>& closedTiles, int openMelds) {
    const Counts64 c = Counts(closedTiles);
    int best = ShantenSearch(c, 4 - openMelds).Run();
    if (openMelds == 0) {
        int pairs = 0, kinds = 0;
        for (int n : c) {
            pairs += n >= 2 ? 1 : 0;
            kinds += n > 0 ? 1 : 0;
        }
        // Seven pairs needs seven different kinds, so a shortage of kinds costs extra draws. Five
        // pairs and a triplet count as six pairs of six kinds: 6 - 6 + 1 = 1.
        best = std::min(best, 6 - pairs + std::max(0, 7 - kinds));
    }
    return IsComplete(closedTiles, openMelds) ? -1 : best;
}

HandValue ValueOf(const WinFacts& f) {
    HandValue v;
    const int openMelds = static_cast<int>(f.melds.size());
    if (!IsComplete(f.closed, openMelds)) return v;
    Counts64 c = Counts(f.closed);
    bool closedHand = true;
    bool simples = true;
    for (const Meld& m : f.melds) {
        // A concealed kan is a meld too, but leaves the hand closed.
        closedHand = closedHand && !m.open;
        // A run is stored by its lowest kind, so 7-8-9 shows its terminal only at the upper end.
        const int last = m.run ? m.kind + 2 : m.kind;
        simples = simples && !IsTerminalOrHonor(m.kind) && !IsTerminalOrHonor(last);
    }
    for (int k = 1; k < 56; ++k) simples = simples && (c[k] == 0 || !IsTerminalOrHonor(k));

    bool standard = false;
    int fu = 0;
    Decompose(c, 4 - openMelds, [&](int pair, const std::vector<Set>& sets) {
        standard = true;
        // The yaku below do not depend on the split, so the split with the most fu is also the
        // best paid.
        fu = std::max(fu, StandardFu(pair, sets, f, closedHand));
    });
    // A complete hand that is neither standard nor seven pairs is taken as thirteen orphans. It
    // returns here with 13 han, so riichi and the other yaku are not added on top.
    if (!standard && !SevenPairs(c)) {
        v.fu = 30;
        v.han = 13;
        v.yaku = {{yaku::kThirteenOrphans, 13}};
        Pay(v, f);
        return v;
    }
    auto add = [&v](int id, int han) {
        v.yaku.emplace_back(id, han);
        v.han += han;
    };
    if (f.riichi) add(yaku::kRiichi, 1);
    if (closedHand && f.tsumo) add(yaku::kSelfDraw, 1);
    if (simples) add(yaku::kAllSimples, 1);
    if (f.lastTile) add(f.tsumo ? yaku::kLastTileTsumo : yaku::kLastTileRon, 1);
    if (standard) {
        // A value kind held three times or more closed is a triplet in every split: honours make no runs.
        int value = 0, doubleWind = 0;
        auto count = [&](int kind) {
            const int han = ValueHan(kind, f);
            value += han == 1 ? 1 : 0;
            doubleWind += han == 2 ? 1 : 0;
        };
        for (const Meld& m : f.melds) {
            if (!m.run) count(m.kind);
        }
        // Only closed tiles are in c; the loop above has counted the melds.
        for (int k = 49; k < 56; ++k) {
            if (c[k] >= 3) count(k);
        }
        if (value > 0) add(yaku::kValueTiles, value);
        for (int i = 0; i < doubleWind; ++i) add(yaku::kDoubleWind, 2);
        v.fu = fu;
    } else {
        add(yaku::kSevenPairs, 2);
        // Fixed at 25 and not rounded to tens: with 2 han the base is 25 * 16 = 400, a
        // non-dealer's ron of 1600.
        v.fu = 25;
    }
    // A complete hand without yaku comes back empty, its fu dropped as well, like an incomplete
    // one.
    if (v.han == 0) return {};
    Pay(v, f);
    return v;
}

}  // namespace standin::mahjong
