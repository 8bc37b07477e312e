// Waits of a 13-tile hand, riichi discards and the dora of a tile.
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/SuitCompleteTable.h"

namespace morvane::mahjong {

namespace {

constexpr auto Kind = MahjongConst::Kind;

inline int Suit(int t) {
    return (t >> 4) & 3;
}

bool IsTileKind(int k) {
    int n = k & 0x0F;
    if (k < 0 || k > 55 || n == 0) return false;
    return (k & 0x30) == 0x30 ? n <= 7 : n <= 9;
}

// Sorted kinds of a list padded with empty slots; returns the number of tiles.
int SortedKinds(const int* src, int n, TehaiArray& out) {
    out.Fill(0);
    for (int i = 0; i < n; ++i) out.v[i] = Kind(src[i]);
    MJLogicSys::sort0(out, 14);
    return MJLogicSys::pack(out);
}

// Whether the packed, sorted test hand (a pair taken out already) splits into groups, front first.
bool AllGroups(TehaiArray& hand) {
    for (;;) {
        if (MJLogicSys::pack(hand) == 0) return true;
        if (!MJLogicSys::getanko(hand) && !MJLogicSys::getshuntsu(hand)) return false;
    }
}

constexpr int kSuitLen[4] = {9, 9, 9, 7};

// Held tiles by suit and number, with each suit's pattern for the completeness tables.
struct SuitCounts {
    int8_t c[4][9] = {};
    int total[4] = {0, 0, 0, 0};
    int pattern[4] = {0, 0, 0, 0};
    int n = 0;
    // Some kind was held more than four times: such counts have no pattern.
    bool overfull = false;

    // false for a code whose kind is no tile kind.
    bool Add(int code) {
        const int k = Kind(code);
        if (!IsTileKind(k)) return false;
        const int s = Suit(k), i = (k & 0x0F) - 1;
        ++total[s];
        overfull |= ++c[s][i] > 4;
        pattern[s] += SuitCompleteTable::kPow5[i];
        ++n;
        return true;
    }
    void Remove(int k) {
        const int s = Suit(k), i = (k & 0x0F) - 1;
        --total[s];
        --c[s][i];
        pattern[s] -= SuitCompleteTable::kPow5[i];
        --n;
    }
    // Whether suit s splits into groups, with one pair when `pair`, with one more copy of its kind `more`
    // (-1 none; never a fifth copy).
    bool Complete(int s, bool pair, int more = -1) {
        if (overfull) {
            if (more >= 0) ++c[s][more];
            const bool ok = SuitCompleteTable::Complete(c[s], kSuitLen[s], s != 3, pair);
            if (more >= 0) --c[s][more];
            return ok;
        }
        const int p = pattern[s] + (more >= 0 ? SuitCompleteTable::kPow5[more] : 0);
        const uint8_t bits = s == 3 ? SuitCompleteTable::Honours(p) : SuitCompleteTable::Suit(p);
        return (bits & (pair ? SuitCompleteTable::kGroupsAndPair : SuitCompleteTable::kGroups)) != 0;
    }
};

constexpr uint64_t KindBit(int s, int i) {
    return uint64_t{1} << (s * 16 + i + 1);
}

// Bit k set for every kind k that completes the held tiles: as four groups and a pair (fewer groups
// beside melds) in `normal`, as seven distinct pairs or thirteen orphans in `special`.
struct Completions {
    uint64_t normal = 0, special = 0;
    uint64_t Any() const { return normal | special; }
};

Completions CompletingKinds(SuitCounts& h) {
    Completions done;
    uint64_t& kinds = done.special;
    if (h.n == 13) {
        int singles = 0, pairs = 0, more = 0, orphans = 0, distinctOrphans = 0;
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i < kSuitLen[s]; ++i) {
                const int c = h.c[s][i];
                singles += c == 1;
                pairs += c == 2;
                more += c > 2;
                if (s == 3 || i == 0 || i == 8) {
                    orphans += c;
                    distinctOrphans += c != 0;
                }
            }
        if (pairs == 6 && singles == 1 && more == 0)
            for (int s = 0; s < 4; ++s)
                for (int i = 0; i < kSuitLen[s]; ++i)
                    if (h.c[s][i] == 1) kinds |= KindBit(s, i);
        if (orphans == 13 && distinctOrphans >= 12)
            for (int s = 0; s < 4; ++s)
                for (int i = 0; i < kSuitLen[s]; ++i)
                    if ((s == 3 || i == 0 || i == 8) && (distinctOrphans == 13 || h.c[s][i] == 0))
                        kinds |= KindBit(s, i);
    }
    // Four groups and a pair: one tile more leaves one suit at 2 (mod 3) and the others at 0, so the
    // suits now stand at 1, 0, 0, 0 (the kind joins the 1 and makes the pair) or at 2, 2, 0, 0 (it
    // joins either 2). The suits it does not join must be complete already.
    int mod[4], ones = 0, twos = 0;
    for (int s = 0; s < 4; ++s) {
        mod[s] = h.total[s] % 3;
        ones += mod[s] == 1;
        twos += mod[s] == 2;
    }
    if (!((ones == 1 && twos == 0) || (ones == 0 && twos == 2))) return done;
    for (int s = 0; s < 4; ++s)
        if (mod[s] == 0 && !h.Complete(s, false)) return done;
    for (int s = 0; s < 4; ++s) {
        if (mod[s] == 0) continue;
        const bool pair = mod[s] == 1;
        if (!pair) {
            int other = 0;
            while (other == s || mod[other] != 2) ++other;
            if (!h.Complete(other, true)) continue;
        }
        // Only a kind within two of a held one (the same kind for honours) can join a group or the pair.
        unsigned held = 0;
        for (int i = 0; i < kSuitLen[s]; ++i) held |= (h.c[s][i] != 0 ? 1u : 0u) << i;
        const unsigned near = s == 3 ? held : held | held << 1 | held << 2 | held >> 1 | held >> 2;
        for (int i = 0; i < kSuitLen[s]; ++i) {
            if ((near >> i & 1) == 0 || h.c[s][i] >= 4) continue;  // a fifth copy: the search refuses it
            if (h.Complete(s, pair, i)) done.normal |= KindBit(s, i);
        }
    }
    return done;
}

// Whether some discard and some draw could complete the held tiles (14 with a drawn one). A discard
// and a draw change at most two suits, so every other suit must be complete as it stands; seven pairs
// need six pairs already and thirteen orphans twelve of the kinds with at most one other tile.
bool OneDiscardAway(SuitCounts& h) {
    int incomplete = 0;
    for (int s = 0; s < 4; ++s) {
        const int mod = h.total[s] % 3;
        incomplete += mod == 1 || !h.Complete(s, mod == 2);
    }
    if (incomplete <= 2) return true;
    if (h.n != 14) return false;
    int pairs = 0, orphans = 0, distinctOrphans = 0;
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < kSuitLen[s]; ++i) {
            pairs += h.c[s][i] >= 2;
            if (s == 3 || i == 0 || i == 8) {
                orphans += h.c[s][i];
                distinctOrphans += h.c[s][i] != 0;
            }
        }
    return pairs >= 6 || (distinctOrphans >= 12 && orphans >= 13);
}

// The answers of the latest searches. The controller and the seats ask about the same hand many times
// (every discard's ron and furiten checks for each other seat, the seat's own turn), and the answer
// depends on the arguments alone, so a hand seen before is answered from here.
struct TempaiMemo {
    static constexpr int kSlots = 16;
    struct Entry {
        bool used = false;
        bool quick = false;
        TehaiArray tehai{};
        FuroHaiArray furo{};
        HaiList16 waits{};
        int count = 0;
    };
    Entry entries[kSlots];

    static int Slot(const TehaiArray& tehai, const FuroHaiArray& furo, bool quick) {
        uint32_t h = quick ? 1u : 0u;
        for (int t : tehai.v) h = h * 31u + static_cast<uint32_t>(t);
        for (int t : furo.v) h = h * 31u + static_cast<uint32_t>(t);
        return static_cast<int>((h ^ h >> 16) % kSlots);
    }
};
TempaiMemo memo;

// Sorts a 0-terminated kind list and returns its length.
int Listed(HaiList16& list) {
    MJLogicSys::sort0(list, 16);
    int count = 0;
    while (count < 16 && list.v[count] != 0) ++count;
    return count;
}

// One seat's latest answer of SeatWaits or SeatReach and the rows it was worked out from.
struct SeatAnswer {
    bool used = false;
    TehaiArray tehai{};
    FuroHaiArray furo{};
    HaiList16 list{};
    int count = 0;

    // Refills the rows and says so when they differ from the last ask.
    bool Refresh(const TehaiArray& t, const FuroHaiArray& f) {
        if (used && tehai == t && furo == f) return false;
        used = true;
        tehai = t;
        furo = f;
        return true;
    }
};
SeatAnswer seatWaits[4], seatReach[4];

}  // namespace

bool MJLogicSys::getanko(TehaiArray& IN_array_tehai) {
    int k = IN_array_tehai.v[0];
    if (k == 0 || Kind(IN_array_tehai.v[1]) != Kind(k) || Kind(IN_array_tehai.v[2]) != Kind(k)) return false;
    IN_array_tehai.v[0] = IN_array_tehai.v[1] = IN_array_tehai.v[2] = 0;
    return true;
}

bool MJLogicSys::getshuntsu(TehaiArray& IN_array_tehai) {
    MentsuArray unused{};
    return IN_array_tehai.v[0] != 0 && getshuntsu2(IN_array_tehai, unused);
}

int MJLogicSys::hai_count(const TehaiArray& IN_array_tehai, int hai) {
    int n = 0;
    for (int t : IN_array_tehai)
        if (t != 0 && Kind(t) == Kind(hai)) ++n;
    return n;
}

bool MJLogicSys::Noten4HaiCheck(int hai, const TehaiArray& IN_array_tehai,
                                const FuroHaiArray& IN_array_furo) {
    int n = 0;
    for (int i = 0; i < 13; ++i)
        if (IN_array_tehai.v[i] != 0 && Kind(IN_array_tehai.v[i]) == Kind(hai)) ++n;
    // Position 4 (the tile added by an added kan) is not counted.
    for (int slot = 0; slot < 4; ++slot)
        for (int p = 0; p < 4; ++p) {
            int t = IN_array_furo.v[slot * 5 + p];
            if (t != 0 && Kind(t) == Kind(hai)) ++n;
        }
    return n >= 4;
}

bool MJLogicSys::jihaikantsu(const TehaiArray& In_array_tehai) {
    for (int i = 0; i + 3 < 13; ++i) {
        int t = In_array_tehai.v[i];
        if (t == 0 || Suit(t) != 3) continue;
        if (Kind(In_array_tehai.v[i + 1]) == Kind(t) && Kind(In_array_tehai.v[i + 2]) == Kind(t) &&
            Kind(In_array_tehai.v[i + 3]) == Kind(t))
            return true;
    }
    return false;
}

bool MJLogicSys::pre_tempai(const TehaiArray& In_array_tehai) {
    if (jihaikantsu(In_array_tehai)) return false;
    int bySuit[4] = {0, 0, 0, 0};
    for (int i = 0; i < 13; ++i)
        if (In_array_tehai.v[i] != 0) ++bySuit[Suit(In_array_tehai.v[i])];
    int odd = 0;
    for (int c : bySuit) odd += c % 3 != 0;
    return odd <= 2;
}

bool MJLogicSys::entry_agari(HaiList16& OUT_array, int IN_hai) {
    for (int i = 0; i < 16; ++i) {
        if (OUT_array.v[i] == IN_hai) return true;
        if (OUT_array.v[i] == 0) {
            OUT_array.v[i] = IN_hai;
            return true;
        }
    }
    return false;
}

bool MJLogicSys::entry_reach(HaiList16& OUT_array, int IN_hai) {
    return entry_agari(OUT_array, IN_hai);
}

int MJLogicSys::CalcTempai(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_agari_hai,
                           const FuroHaiArray& IN_furo, bool quick_test) {
    TempaiMemo::Entry& e = memo.entries[TempaiMemo::Slot(IN_array_tehai, IN_furo, quick_test)];
    if (!e.used || e.quick != quick_test || !(e.tehai == IN_array_tehai) || !(e.furo == IN_furo)) {
        e.used = true;
        e.quick = quick_test;
        e.tehai = IN_array_tehai;
        e.furo = IN_furo;
        e.count = TempaiSearch(IN_array_tehai, e.waits, IN_furo, quick_test, true);
    }
    OUT_array_agari_hai = e.waits;
    return e.count;
}

int MJLogicSys::SeatWaits(int seat, HaiList16& OUT_array_agari_hai) {
    if (!TEHAI.InRange(seat)) {
        MJIndexFault(seat, 4);
        return 0;
    }
    SeatAnswer& a = seatWaits[seat];
    if (a.Refresh(TEHAI.v[seat], FURO_HAI.v[seat]))
        a.count = TempaiSearch(a.tehai, a.list, a.furo, false, true);
    OUT_array_agari_hai = a.list;
    return a.count;
}

int MJLogicSys::SeatReach(int seat, HaiList16& OUT_array_reach_hai) {
    if (!TEHAI.InRange(seat)) {
        MJIndexFault(seat, 4);
        return 0;
    }
    SeatAnswer& a = seatReach[seat];
    if (a.Refresh(TEHAI.v[seat], FURO_HAI.v[seat])) a.count = CalcReach(a.tehai, a.list, a.furo);
    OUT_array_reach_hai = a.list;
    return a.count;
}

int MJLogicSys::CalcTempaiEveryKind(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_agari_hai,
                                    const FuroHaiArray& IN_furo, bool quick_test) {
    return TempaiSearch(IN_array_tehai, OUT_array_agari_hai, IN_furo, quick_test, false);
}

int MJLogicSys::TempaiSearch(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_agari_hai,
                             const FuroHaiArray& IN_furo, bool quick_test, bool countTest) {
    OUT_array_agari_hai.Fill(0);
    uint64_t candidates = ~uint64_t{0};
    if (countTest) {
        // The kinds of slots 0-12 (the search's hand, in any order). A code that is no tile kind is
        // paired and grouped by the search too: it then tries every kind.
        SuitCounts held;
        bool kinds = true;
        for (int i = 0; i < 13 && kinds; ++i)
            if (Kind(IN_array_tehai.v[i]) != 0) kinds = held.Add(IN_array_tehai.v[i]);
        if (kinds) {
            const Completions done = CompletingKinds(held);
            if (done.Any() == 0) return 0;
            // Counts of at most four copies read the completions exactly: what the search below adds is
            // that a kind held four times (melds too) is no wait, and that a fourth copy in slot 13
            // refuses a four-groups completion.
            if (!held.overfull) {
                const int drawn = Kind(IN_array_tehai.v[13]);
                for (uint8_t k : HAIDAT.v) {
                    if ((done.Any() >> k & 1) == 0 || Noten4HaiCheck(k, IN_array_tehai, IN_furo)) continue;
                    const int copies = held.c[Suit(k)][(k & 0x0F) - 1] + (drawn == k ? 1 : 0);
                    if ((done.special >> k & 1) == 0 && copies > 3) continue;
                    entry_agari(OUT_array_agari_hai, k);
                    if (quick_test) return 1;
                }
                return Listed(OUT_array_agari_hai);
            }
            candidates = done.Any();
        }
    }
    TehaiArray base;
    const int n = SortedKinds(IN_array_tehai.v, 13, base);
    const bool normal = n != 13 || pre_tempai(base);
    int bySuit[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) ++bySuit[Suit(base.v[i])];

    for (uint8_t k : HAIDAT.v) {
        if ((candidates >> k & 1) == 0 || Noten4HaiCheck(k, base, IN_furo)) continue;
        // The test hand: the 13 kinds with k inserted in order.
        TehaiArray test{};
        int j = 0;
        bool placed = false;
        for (int i = 0; i < n; ++i) {
            if (!placed && base.v[i] > k) {
                test.v[j++] = k;
                placed = true;
            }
            test.v[j++] = base.v[i];
        }
        if (!placed) test.v[j++] = k;
        const int total = j;

        int starts[7];
        int nStarts = 0;
        int last = -1;
        for (int s = 0; s < 13 && nStarts < 7; ++s) {
            int t = test.v[s];
            if (t == 0 || t == last || test.v[s + 1] != t) continue;
            last = t;
            starts[nStarts++] = s;
        }
        if (nStarts == 0) continue;
        if (nStarts == 7) {
            entry_agari(OUT_array_agari_hai, k);
            if (quick_test) return 1;
            continue;
        }
        if (total == 14 && kokushi(test)) {
            entry_agari(OUT_array_agari_hai, k);
            if (quick_test) return 1;
        }
        if (!normal || bySuit[Suit(k)] % 3 == 0) continue;
        for (int p = 0; p < nStarts; ++p) {
            TehaiArray rest = test;
            rest.v[starts[p]] = rest.v[starts[p] + 1] = 0;
            if (!AllGroups(rest)) continue;
            if (hai_count(IN_array_tehai, k) > 3) break;
            entry_agari(OUT_array_agari_hai, k);
            if (quick_test) return 1;
            break;
        }
    }
    return Listed(OUT_array_agari_hai);
}

int MJLogicSys::CalcReach(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_reach_hai,
                          const FuroHaiArray& IN_array_furo_hai) {
    OUT_array_reach_hai.Fill(0);
    // The counts of the 14 tiles, less each discard in turn, skip the discards after which no kind
    // completes the hand (CalcTempai would find no wait there).
    SuitCounts held;
    bool counted = true;
    for (int t : IN_array_tehai.v)
        if (t != 0 && counted) counted = held.Add(t);
    if (counted && !OneDiscardAway(held)) return 0;
    int lastKind = -1;
    for (int i = 0; i < 14; ++i) {
        int t = IN_array_tehai.v[i];
        if (t == 0 || Kind(t) == lastKind) continue;
        lastKind = Kind(t);
        if (counted) {
            held.Remove(Kind(t));
            const uint64_t kinds = CompletingKinds(held).Any();
            held.Add(t);
            if (kinds == 0) continue;
        }
        int others[13];
        int m = 0;
        for (int s = 0; s < 14; ++s)
            if (s != i && IN_array_tehai.v[s] != 0 && m < 13) others[m++] = IN_array_tehai.v[s];
        TehaiArray rest;
        SortedKinds(others, m, rest);
        HaiList16 waits;
        if (CalcTempai(rest, waits, IN_array_furo_hai, true) > 0) entry_reach(OUT_array_reach_hai, Kind(t));
    }
    return Listed(OUT_array_reach_hai);
}

int MJLogicSys::DoraHai(int hai) {
    int k = Kind(hai);
    if (!IsTileKind(k)) return 0;  // an empty or hidden indicator points at nothing
    switch (k) {
        case 9:
        case 25:
        case 41:
            return k - 8;
        case 52:
            return 49;
        case 55:
            return 53;
        default:
            return k + 1;
    }
}

int16_t MJLogicSys::dora_count(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai,
                               int IN_hai) {
    if (IN_hai == 0) return 0;
    int count = (IN_hai & AKA_BIT) ? 1 : 0;
    const int kind = Kind(IN_hai);
    const int level = MAH_RULE.RULE_DORA;
    int drawn = 0;
    for (int s = 0; s < 4; ++s) drawn += IN_array_wampai.v[s] == 0;
    const int m = level >= 2 ? drawn : 0;
    for (int k = 0; k <= m; ++k)
        if (DoraHai(IN_array_wampai.v[4 + 2 * k]) == kind) ++count;
    if (IN_yaku_data.REACH != 0 && (level == 1 || level == 3 || level == 4)) {
        const int uraLast = level == 4 ? m : 0;
        for (int k = 0; k <= uraLast; ++k)
            if (DoraHai(IN_array_wampai.v[5 + 2 * k]) == kind) ++count;
    }
    return static_cast<int16_t>(count);
}

void MJLogicSys::dora_table(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai,
                            MJArray<int8_t, 64>& OUT_table) {
    OUT_table.Fill(0);
    const int level = MAH_RULE.RULE_DORA;
    int drawn = 0;
    for (int s = 0; s < 4; ++s) drawn += IN_array_wampai.v[s] == 0;
    const int m = level >= 2 ? drawn : 0;
    for (int k = 0; k <= m; ++k) ++OUT_table.v[DoraHai(IN_array_wampai.v[4 + 2 * k])];
    if (IN_yaku_data.REACH != 0 && (level == 1 || level == 3 || level == 4)) {
        const int uraLast = level == 4 ? m : 0;
        for (int k = 0; k <= uraLast; ++k) ++OUT_table.v[DoraHai(IN_array_wampai.v[5 + 2 * k])];
    }
}

int16_t MJLogicSys::dora_count2(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai,
                                const MentsuArray& IN_array_mentu) {
    int count = 0;
    for (int p = 0; p < 3; ++p) count += dora_count(IN_yaku_data, IN_array_wampai, IN_array_mentu.v[p]);
    if (IN_array_mentu.v[4] == 2 || IN_array_mentu.v[4] == 3)
        count += dora_count(IN_yaku_data, IN_array_wampai, IN_array_mentu.v[3]);
    return static_cast<int16_t>(count);
}

}  // namespace morvane::mahjong
