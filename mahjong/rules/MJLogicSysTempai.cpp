// Waits of a 13-tile hand, riichi discards and the dora of a tile.
#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {

namespace {

inline int Kind(int t) { return t & 0x3F; }
inline int Suit(int t) { return (t >> 4) & 3; }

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

bool MJLogicSys::Noten4HaiCheck(int hai, const TehaiArray& IN_array_tehai, const FuroHaiArray& IN_array_furo) {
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

bool MJLogicSys::entry_reach(HaiList16& OUT_array, int IN_hai) { return entry_agari(OUT_array, IN_hai); }

int MJLogicSys::CalcTempai(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_agari_hai,
                           const FuroHaiArray& IN_furo, bool quick_test) {
    OUT_array_agari_hai.Fill(0);
    TehaiArray base;
    const int n = SortedKinds(IN_array_tehai.v, 13, base);
    const bool normal = n != 13 || pre_tempai(base);
    int bySuit[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) ++bySuit[Suit(base.v[i])];

    for (uint8_t k : HAIDAT.v) {
        if (Noten4HaiCheck(k, base, IN_furo)) continue;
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
    sort0(OUT_array_agari_hai, 16);
    int count = 0;
    while (count < 16 && OUT_array_agari_hai.v[count] != 0) ++count;
    return count;
}

int MJLogicSys::CalcReach(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_reach_hai,
                          const FuroHaiArray& IN_array_furo_hai) {
    OUT_array_reach_hai.Fill(0);
    int lastKind = -1;
    for (int i = 0; i < 14; ++i) {
        int t = IN_array_tehai.v[i];
        if (t == 0 || Kind(t) == lastKind) continue;
        lastKind = Kind(t);
        int others[13];
        int m = 0;
        for (int s = 0; s < 14; ++s)
            if (s != i && IN_array_tehai.v[s] != 0 && m < 13) others[m++] = IN_array_tehai.v[s];
        TehaiArray rest;
        SortedKinds(others, m, rest);
        HaiList16 waits;
        if (CalcTempai(rest, waits, IN_array_furo_hai, true) > 0) entry_reach(OUT_array_reach_hai, Kind(t));
    }
    sort0(OUT_array_reach_hai, 16);
    int count = 0;
    while (count < 16 && OUT_array_reach_hai.v[count] != 0) ++count;
    return count;
}

int MJLogicSys::DoraHai(int hai) {
    int k = Kind(hai);
    if (!IsTileKind(k)) return 0;  // an empty or hidden indicator points at nothing
    switch (k) {
    case 9:
    case 25:
    case 41: return k - 8;
    case 52: return 49;
    case 55: return 53;
    default: return k + 1;
    }
}

int16_t MJLogicSys::dora_count(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai, int IN_hai) {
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

int16_t MJLogicSys::dora_count2(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai,
                                const MentsuArray& IN_array_mentu) {
    int count = 0;
    for (int p = 0; p < 3; ++p) count += dora_count(IN_yaku_data, IN_array_wampai, IN_array_mentu.v[p]);
    if (IN_array_mentu.v[4] == 2 || IN_array_mentu.v[4] == 3)
        count += dora_count(IN_yaku_data, IN_array_wampai, IN_array_mentu.v[3]);
    return static_cast<int16_t>(count);
}

}  // namespace morvane::mahjong
