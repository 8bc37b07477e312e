// Yaku of one reading (head and four groups, or seven pairs and the readings without decomposition),
// the fu of a reading, and the result list.
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

#include <initializer_list>

namespace morvane::mahjong {

namespace {

// Scores one reading of a winning hand: it collects the yaku into a list of sixteen (id, han)
// pairs and returns fu and han packed in one integer. yaku_main takes a head and four groups,
// turns each into a flag word, and tests those words for yaku and, through fu_calc, for fu;
// yaku_main_7toi works from tile counts alone. Both clear the list first and add yaku through
// entry_yaku, which looks up the han, then add dora through entry_dora if some yaku was found. han
// is the closing step on a filled list: it drops lesser yaku beside a yakuman, sorts, and totals.
// Seat, round and dora state (WHO, OYA, BA, HAND_DORA) is read from outside the parameters.
constexpr auto Kind = MahjongConst::Kind;

// Bits 4-5 hold the suit and bits 0-3 the number, with suit 3 for honours. For example 0x25 is
// number 5 of suit 2, and 53 (0x35) is suit 3, number 5, a dragon.
inline int Suit(int t) {
    return (t >> 4) & 3;
}
inline int Num(int t) {
    return t & 0x0F;
}
inline bool IsDragonKind(int k) {
    return k > 52 && k <= 55;
}
inline bool IsWindKind(int k) {
    return k >= 49 && k <= 52;
}
inline bool IsTerminalOrHonour(int t) {
    return Suit(t) == 3 || Num(t) == 1 || Num(t) == 9;
}

// Pairs (id, han) sorted by id ascending, empty pairs last, equal ids in their order (as the 16 bubble
// passes that swap a pair forward past an empty one or a greater id leave them).
void SortPairs(YakuListArray& list) {
    // An empty pair ranks above every real id, so real entries move forward past gaps. Ids 0, 5, 3
    // become 5, 0, 3 and then 3, 5, 0. The strict comparison in the loop below is what keeps equal
    // ids in order.
    auto key = [](int id) { return id == 0 ? 0x10000 : id; };
    for (int i = 1; i < 16; ++i) {
        const int id = list.v[i * 2], h = list.v[i * 2 + 1];
        if (id == 0) continue;
        int j = i;
        for (; j > 0 && key(list.v[j * 2 - 2]) > id; --j) {
            list.v[j * 2] = list.v[j * 2 - 2];
            list.v[j * 2 + 1] = list.v[j * 2 - 1];
        }
        list.v[j * 2] = id;
        list.v[j * 2 + 1] = h;
    }
}

}  // namespace

// Returns the han looked up for this one yaku, not a total. Callers add up the returned values, so
// their sum still includes yaku that a later yakuman removes from the list; han() gives the total
// of what is left.
uint8_t MJLogicSys::entry_yaku(const MJLogicYaku&, YakuListArray& OUT_yaku_list, int IN_yakuid,
                               bool IN_isNaki) {
    if (!yaku_han.InRange(IN_yakuid)) {
        MJIndexFault(IN_yakuid, yaku_han.size());
        return 0;
    }
    uint8_t h = yaku_han.v[IN_yakuid].v[IN_isNaki ? 1 : 0];
    // A zero in the chosen column means the yaku does not count for an open (or closed) hand.
    // Callers rely on this and may enter a yaku without testing for an open hand first.
    if (h == 0) return 0;
    for (int i = 0; i < 16; ++i) {
        int& id = OUT_yaku_list.v[i * 2];
        if (id == IN_yakuid) {
            // A second value group raises the han of the existing entry instead of taking a new
            // slot. Any other repeated id leaves the list as it is.
            if (IN_yakuid == YAKU_FANPAI) OUT_yaku_list.v[i * 2 + 1] += 1;
            return h;
        }
        if (id == 0) {
            id = IN_yakuid;
            OUT_yaku_list.v[i * 2 + 1] = h;
            // More than 12 han marks a yakuman, which pushes out the ordinary yaku entered so far.
            // The cleared slots stay as gaps, which later entries fill and SortPairs closes.
            if (h > 12) {
                for (int j = 0; j < 16; ++j) {
                    if (OUT_yaku_list.v[j * 2] != 0 && OUT_yaku_list.v[j * 2] < YAKUMAN_MIN_ID) {
                        OUT_yaku_list.v[j * 2] = 0;
                        OUT_yaku_list.v[j * 2 + 1] = 0;
                    }
                }
            }
            return h;
        }
    }
    return h;
}

// Dora is one entry whose han is the number of dora. If the entry already exists it is left alone,
// and the count is still returned for the caller's sum.
int16_t MJLogicSys::entry_dora(const MJLogicYaku&, YakuListArray& INOUT_yaku_list, int doracnt) {
    if (doracnt == 0) return 0;
    for (int i = 0; i < 16; ++i) {
        int id = INOUT_yaku_list.v[i * 2];
        if (id == YAKU_DORA) return static_cast<int16_t>(doracnt);
        if (id == 0) {
            INOUT_yaku_list.v[i * 2] = YAKU_DORA;
            INOUT_yaku_list.v[i * 2 + 1] = doracnt;
            SortPairs(INOUT_yaku_list);
            break;
        }
    }
    return static_cast<int16_t>(doracnt);
}

int MJLogicSys::han(const MJLogicYaku&, YakuListArray& INOUT_yaku_list) {
    // entry_yaku clears ordinary yaku only at the moment a yakuman goes in. Anything added after
    // that, such as dora or all triplets, is still in the list and has to be removed here before
    // the sum.
    bool yakuman = false;
    for (int i = 0; i < 16; ++i) yakuman = yakuman || INOUT_yaku_list.v[i * 2] >= YAKUMAN_MIN_ID;
    if (yakuman) {
        for (int i = 0; i < 16; ++i) {
            if (INOUT_yaku_list.v[i * 2] < YAKUMAN_MIN_ID) {
                INOUT_yaku_list.v[i * 2] = 0;
                INOUT_yaku_list.v[i * 2 + 1] = 0;
            }
        }
    }
    SortPairs(INOUT_yaku_list);
    int total = 0;
    for (int i = 0; i < 16; ++i) total += INOUT_yaku_list.v[i * 2 + 1];
    return total;
}

// Works on a flag word from mentsu_kaiseki. agariPos is the place of the winning tile within the
// group, counted from 1, or 0 if the group does not hold it.
int16_t MJLogicSys::fu_calc(int w, int ronhai) {
    int agariPos = (w & MENTSU_MASK_AGARI) >> 10;
    if (w & MENTSU_FLAG_SHUNTSU) {
        int n = (w & MENTSU_MASK_NUMBER) >> 12;
        int fu = 0;
        if (agariPos == 2) fu += 2;                                           // closed wait
        // A run starting at 1 and won on its third tile, or starting at 7 and won on its first,
        // could be completed from one side only.
        if ((n == 1 && agariPos == 3) || (n == 7 && agariPos == 1)) fu += 2;  // edge wait
        return static_cast<int16_t>(fu);
    }
    // Starts from the highest value, a concealed triplet or kan of terminals or honours, and
    // halves it for each lesser condition. A concealed triplet of fives completed by ron goes 8,
    // 4, 2; an open kan of fives goes 32, 16, 8. The result never reaches 0, which the pinfu test
    // relies on.
    int fu = (w & MENTSU_FLAG_KANTSU) ? 32 : 8;
    if (w & MENTSU_FLAG_FURO) fu /= 2;
    bool suited = (w & MENTSU_MASK_SUIT) != MENTSU_SUIT_JIHAI;
    if (suited && (w & MENTSU_FLAG_INCLUDE_28) && !(w & MENTSU_FLAG_INCLUDE_19)) fu /= 2;
    if (ronhai != 0 && agariPos != 0) fu /= 2;  // a triplet completed by ron counts as open
    return static_cast<int16_t>(fu);
}

bool MJLogicSys::kokushi(const TehaiArray& IN_array_tehai) {
    static constexpr int kinds[13] = {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55};
    int counts[64] = {};
    for (int t : IN_array_tehai) {
        // An empty slot fails the hand at once. The upper bound rejects codes 56 to 63, which have
        // the honour suit bits but are not among the thirteen kinds.
        if (t == 0 || !IsTerminalOrHonour(t) || Kind(t) > 55) return false;
        ++counts[Kind(t)];
    }
    bool two = false;
    for (int k : kinds) {
        if (counts[k] == 0) return false;
        // All thirteen kinds must be present and at least one held exactly twice, which is the
        // pair.
        two = two || counts[k] == 2;
    }
    return two;
}

int MJLogicSys::yaku_main(const MJLogicYaku& d, const TehaiArray& IN_array_tehai, const FuroHaiArray&,
                          const FuroTypeArray&, const WampaiArray& IN_array_wampai, YakuListArray& list,
                          const MJLogicRule& IN_rule, const AtamaArray& head,
                          const MentsuArray& IN_array_mentu1, const MentsuArray& IN_array_mentu2,
                          const MentsuArray& IN_array_mentu3, const MentsuArray& IN_array_mentu4) {
    const MentsuArray* G[4] = {&IN_array_mentu1, &IN_array_mentu2, &IN_array_mentu3, &IN_array_mentu4};
    list.Fill(0);
    int w[4];
    bool open = false;
    // Parts per suit, counting the head and the four groups, so the entries add up to 5. S[s] == 5
    // means the whole reading is in one suit, and S[3] counts the honour parts.
    int S[4] = {0, 0, 0, 0};
    const int headKind = Kind(head.v[0]);
    ++S[Suit(head.v[0])];
    for (int i = 0; i < 4; ++i) {
        w[i] = mentsu_kaiseki(*G[i], 0);
        // Bit 0 of the fifth word marks an open group. Value 2 is a kan without that bit, so it
        // leaves the hand closed; value 3 is an open kan.
        open = open || (G[i]->v[4] & 1) != 0;
        ++S[Suit(G[i]->v[0])];
    }
    const int aw = atama_kaiseki(head, 0);
    const bool ron = d.RON != 0;
    const bool tsumo = !ron;
    const bool headAgari = (aw & MENTSU_MASK_AGARI) != 0;
    // Adding member_num keeps the remainder from going negative. With four players, OYA 3 and WHO
    // 0 give (0 - 3 + 4) % 4 = 1, so kind 50.
    const int seatWind = (WHO - OYA + member_num) % member_num + 49;
    const int roundWind = BA + 49;
    // Sum of the han returned by entry_yaku and entry_dora. Zero at the dora step means the
    // reading has no yaku yet, and dora is then left out.
    int g = 0;
    auto enter = [&](int id, bool column) { g += entry_yaku(d, list, id, column); };

    // 1-5: situation yaku.
    if (d.REACH == 2) enter(YAKU_DOUBLE_REACH, open);
    if (d.REACH == 1) enter(YAKU_REACH, open);
    if (d.IPPATSU) enter(YAKU_IPPATSU, open);
    if (d.RINSYAN) enter(YAKU_RINSHANKAIHO, open);
    if (d.REST == 0) {
        if (ron)
            enter(YAKU_HAITEI_RON, open);
        else if (!d.RINSYAN)
            enter(YAKU_HAITEI_TSUMO, open);
    }
    if (tsumo) enter(YAKU_MENZEN_TSUMO, open);
    if (d.CHANKAN) enter(YAKU_CHANKAN, open);

    // 6: all simples.
    bool simples = Suit(head.v[0]) != 3 && Num(head.v[0]) != 1 && Num(head.v[0]) != 9;
    for (int i = 0; i < 4; ++i)
        simples =
            simples && (w[i] & MENTSU_MASK_SUIT) != MENTSU_SUIT_JIHAI && !(w[i] & MENTSU_FLAG_INCLUDE_19);
    // An open hand needs the rule switch as well as a nonzero open column in the han table.
    if ((!open || IN_rule.RULE_KUITAN == 1) && simples) enter(YAKU_TANYAO, open);

    // 7: pinfu shape; the same groups give the fu below.
    int groupFu[4];
    bool anyGroupFu = false;
    for (int i = 0; i < 4; ++i) {
        groupFu[i] = fu_calc(w[i], d.RON);
        anyGroupFu = anyGroupFu || groupFu[i] != 0;
    }
    // No group may give fu, which leaves four runs without a closed or edge wait, since every
    // triplet gives some. The head must be worthless and not hold the winning tile. The shape is
    // kept apart from the yaku because an open hand may have it too, and the fu below depends on
    // it.
    const bool pinfuShape = !(tsumo && IN_rule.RULE_PINZUMO == 0) && !anyGroupFu && !IsDragonKind(headKind) &&
                            headKind != roundWind && headKind != seatWind && !headAgari;
    if (pinfuShape && !open) enter(YAKU_PINFU, false);

    // 8: iipeikou, ryanpeikou.
    if (!open) {
        // How many runs start at each kind, counted once per kind over the (at most four) runs.
        int starts[4], n = 0;
        for (int i = 0; i < 4; ++i)
            if ((w[i] & MENTSU_FLAG_SHUNTSU) && Suit(G[i]->v[0]) != 3) starts[n++] = Kind(G[i]->v[0]);
        // Each distinct start is handled once, at its first position. Starts 2, 2, 5, 5 give twice
        // = 2, two pairs of equal runs; four equal runs give four = 1, which counts the same.
        // Three equal runs give only twoOrThree = 1, a single pair.
        int twice = 0, four = 0, twoOrThree = 0;
        for (int i = 0; i < n; ++i) {
            bool first = true;
            int same = 0;
            for (int j = 0; j < n; ++j) {
                same += starts[j] == starts[i];
                first = first && !(j < i && starts[j] == starts[i]);
            }
            if (!first) continue;
            if (same >= 2) ++twice;
            if (same == 4) ++four;
            if (same == 2 || same == 3) ++twoOrThree;
        }
        if (four > 0 || twice >= 2)
            enter(YAKU_RYANPEIKOU, false);
        else if (twoOrThree == 1)
            enter(YAKU_IIPEIKO, false);
    }

    // 9-11: sequences and triplets across suits.
    int seqMask[3] = {0, 0, 0};  // bit n: a sequence starting at number n in that suit
    int setMask[3] = {0, 0, 0};  // bit n: a triplet or kan of number n in that suit
    for (int i = 0; i < 4; ++i) {
        int s = Suit(G[i]->v[0]);
        if (s == 3 || G[i]->v[0] == 0) continue;
        int n = Num(G[i]->v[0]);
        if (w[i] & MENTSU_FLAG_SHUNTSU)
            seqMask[s] |= 1 << n;
        else
            setMask[s] |= 1 << n;
    }
    // A bit survives the AND only if all three suits have a run from the same number: 3-4-5 in
    // each suit leaves bit 3.
    if (seqMask[0] & seqMask[1] & seqMask[2]) enter(YAKU_SANSHOKU_DOUJUN, open);
    if (setMask[0] & setMask[1] & setMask[2]) enter(YAKU_SANSHOKU_DOUKOU, open);
    constexpr int straight = 1 << 1 | 1 << 4 | 1 << 7;
    for (int s = 0; s < 3; ++s) {
        if ((seqMask[s] & straight) == straight) {
            enter(YAKU_IKKITSUUKAN, open);
            break;
        }
    }

    // 12-14: concealed triplets, kans, all triplets.
    int anko = 0, kans = 0, runs = 0;
    for (int i = 0; i < 4; ++i) {
        bool run = (w[i] & MENTSU_FLAG_SHUNTSU) != 0;
        if (run) ++runs;
        // A triplet completed by ron does not count as concealed, but one completed by self-draw
        // does. Concealed kans count too.
        if (!run && !(w[i] & MENTSU_FLAG_FURO) && (!(w[i] & MENTSU_MASK_AGARI) || tsumo)) ++anko;
        if (w[i] & MENTSU_FLAG_KANTSU) ++kans;
    }
    if (anko == 4)
        enter(YAKU_SUANKO, open);
    else if (anko == 3)
        enter(YAKU_SAN_ANKO, open);
    if (kans == 4)
        enter(YAKU_SUKANTSU, open);
    else if (kans == 3)
        enter(YAKU_SAN_KANTSU, open);
    if (runs == 0) enter(YAKU_TOITOI, open);

    // 15-19: dragons, flushes, terminals.
    int dragonGroups = 0, windGroups = 0;
    for (int i = 0; i < 4; ++i) {
        int k = Kind(G[i]->v[0]);
        if (IsDragonKind(k)) ++dragonGroups;
        if (IsWindKind(k)) ++windGroups;
    }
    if (IsDragonKind(headKind) && dragonGroups == 2) enter(YAKU_SHOSANGENN, open);
    const int suitsUsed = (S[0] != 0) + (S[1] != 0) + (S[2] != 0);
    if (S[3] != 0 && suitsUsed == 1) enter(YAKU_HONITSU, open);
    // This is an equality test on the masked bits, so any other bit set under the mask makes a
    // suited group fail. The allWithTerminal and pureWithTerminal tests ask only for the terminal
    // bit, so a run such as 1-2-3 can pass them.
    auto honourOr = [](int word, int bits) {
        return (word & MENTSU_MASK_SUIT) == MENTSU_SUIT_JIHAI || (word & MENTSU_MASK_JIHAI) == bits;
    };
    bool allTerminal = honourOr(aw, MENTSU_FLAG_INCLUDE_19);
    bool allWithTerminal = (aw & MENTSU_MASK_SUIT) == MENTSU_SUIT_JIHAI || (aw & MENTSU_FLAG_INCLUDE_19);
    bool pureWithTerminal = (aw & MENTSU_MASK_SUIT) != MENTSU_SUIT_JIHAI && (aw & MENTSU_FLAG_INCLUDE_19);
    bool pureTerminal = (aw & MENTSU_MASK_SUIT) != MENTSU_SUIT_JIHAI && (aw & MENTSU_MASK_JIHAI) == 4;
    for (int i = 0; i < 4; ++i) {
        bool honour = (w[i] & MENTSU_MASK_SUIT) == MENTSU_SUIT_JIHAI;
        allTerminal = allTerminal && honourOr(w[i], MENTSU_FLAG_INCLUDE_19);
        allWithTerminal = allWithTerminal && (honour || (w[i] & MENTSU_FLAG_INCLUDE_19));
        pureWithTerminal = pureWithTerminal && !honour && (w[i] & MENTSU_FLAG_INCLUDE_19);
        pureTerminal = pureTerminal && !honour && (w[i] & MENTSU_MASK_JIHAI) == 4;
    }
    if (allTerminal)
        enter(YAKU_HONROUTOU, open);
    else if (allWithTerminal && S[3] != 0)
        enter(YAKU_CHANTA, open);
    if (pureWithTerminal) enter(YAKU_JUNCHAN, open);
    if (S[0] == 5 || S[1] == 5 || S[2] == 5 || S[3] == 5) enter(YAKU_CHINITSU, open);

    // 20-21: value winds and dragons.
    // A group of a kind: its first tile is that kind.
    auto hasGroupOf = [&](int kind) {
        for (int i = 0; i < 4; ++i)
            if (Kind(G[i]->v[0]) == kind) return true;
        return false;
    };
    const bool east = hasGroupOf(HAI_TON), south = hasGroupOf(HAI_NAN);
    bool eastDouble = false, southDouble = false;
    // East in the east round held by the dealer is both round and seat wind and is entered once as
    // a double wind. The flag then keeps the same group from being entered again as a single value
    // wind below.
    if (BA == 0 && WHO == OYA && east) {
        enter(YAKU_RENFONPAI, open);
        eastDouble = true;
    }
    if (BA == 1 && WHO == (OYA + 1) % 4 && south) {
        enter(YAKU_RENFONPAI, open);
        southDouble = true;
    }
    if (!eastDouble && east && (BA == 0 || WHO == OYA)) enter(YAKU_FANPAI, open);
    if (!southDouble && south && (BA == 1 || WHO == (OYA + 1) % 4)) enter(YAKU_FANPAI, open);
    if (hasGroupOf(HAI_SHA) && WHO == (OYA + 2) % 4) enter(YAKU_FANPAI, open);
    if (hasGroupOf(HAI_PEI) && WHO == (OYA + 3) % 4) enter(YAKU_FANPAI, open);
    for (int i = 0; i < 4; ++i)
        if (IsDragonKind(Kind(G[i]->v[0]))) enter(YAKU_FANPAI, open);

    // 22: dora, only for a reading that has a yaku.
    if (g != 0) {
        // A negative HAND_DORA asks for a count. The result is stored so later readings of the
        // same hand can reuse it, except when the value is kDoraPerReading, which stays in place
        // and forces a count each time. A value of 0 or more is used as it stands, so it must be
        // reset before a different hand.
        int dora = HAND_DORA;
        if (dora < 0) {
            MJArray<int8_t, 64> doraOf;
            dora_table(d, IN_array_wampai, doraOf);
            // A red tile adds one on top of what its kind is worth, so a red tile whose kind is
            // worth 1 counts 2.
            auto count = [&](int t) { return t == 0 ? 0 : ((t & AKA_BIT) != 0) + doraOf.v[Kind(t)]; };
            dora = count(head.v[0]) + count(head.v[1]);
            for (int i = 0; i < 4; ++i) {
                const MentsuArray& m = *G[i];
                dora += count(m.v[0]) + count(m.v[1]) + count(m.v[2]);
                // The fourth tile belongs to the group only when it is a kan.
                if (m.v[4] == 2 || m.v[4] == 3) dora += count(m.v[3]);
            }
            if (HAND_DORA != kDoraPerReading) HAND_DORA = dora;
        }
        if (dora >= 1) g += entry_dora(d, list, dora);
    }

    // 23-30: yakuman.
    if (tsumo && d.ICHIJUN) enter(WHO == OYA ? YAKU_TENHO : YAKU_CHIHO, open);
    if (dragonGroups == 3) enter(YAKU_DAISANGEN, open);
    if (IsWindKind(headKind) && windGroups == 3) enter(YAKU_SHOSUSHI, open);
    if (windGroups == 4) enter(YAKU_DAISUSHI, open);
    if (pureTerminal) enter(YAKU_CHINROUTOU, open);
    if (S[3] == 5) enter(YAKU_TSUUIISOU, open);
    // Judges a group by its first tile, so a run must be stored with its lowest tile first. 2-3-4
    // is the only run allowed, as any other would contain a 5, 7 or 9, or a 1.
    auto green = [](int first, bool run) {
        int k = Kind(first);
        if (k == HAI_HATSU) return true;
        if (Suit(first) != 2) return false;
        int n = Num(first);
        if (n == 2) return true;  // 2-2, 2-2-2 or 2-3-4
        return !run && (n == 3 || n == 4 || n == 6 || n == 8);
    };
    bool allGreen = green(head.v[0], false);
    for (int i = 0; i < 4; ++i) allGreen = allGreen && green(G[i]->v[0], (w[i] & MENTSU_FLAG_SHUNTSU) != 0);
    if (allGreen) enter(YAKU_RYUUIISOU, open);
    if (!open) {
        // Counts of the number tiles by suit and number.
        int8_t counts[3][16] = {};
        for (int t : IN_array_tehai)
            if (t != 0 && Suit(t) != 3) ++counts[Suit(t)][Num(t)];
        for (const auto& c : counts) {
            // Three 1s, three 9s and one each of 2 to 8 make 13 tiles; the remaining tile may be
            // any number of that suit.
            bool all = c[1] >= 3 && c[9] >= 3;
            for (int n = 2; n <= 8; ++n) all = all && c[n] >= 1;
            if (all) {
                enter(YAKU_CHURENPOUTOU, false);
                break;
            }
        }
    }

    // Fu of the reading.
    int fu = 20;
    if (!open && ron) fu += 10;
    if (tsumo) fu += 2;
    // The pinfu shape has fixed fu: 30 on ron, open or closed, and 20 on a closed self-draw. An
    // open self-draw keeps the 22 built up above.
    if (pinfuShape) {
        if (ron)
            fu = 30;
        else if (!open)
            fu = 20;
    } else {
        if (headAgari) fu += 2;
        if (IsDragonKind(headKind)) fu += 2;
        // A head that is both round and seat wind passes this test and the next and gets 4 fu.
        if (headKind == roundWind) fu += 2;
        if (headKind == seatWind) fu += 2;
        for (int i = 0; i < 4; ++i) fu += groupFu[i];
    }
    // The low eight bits hold the fu, not rounded, and the rest holds g. A closed ron with a
    // concealed honour triplet and a dragon head has 20 + 10 + 8 + 2 = 40 fu; with g = 3 the
    // result is 808.
    return fu + 256 * g;
}

int MJLogicSys::yaku_main_7toi(const MJLogicYaku& d, const TehaiArray& IN_array_tehai, const FuroHaiArray&,
                               const FuroTypeArray&, const WampaiArray& IN_array_wampai,
                               YakuListArray& list) {
    TehaiArray hand = IN_array_tehai;
    // On ron the winning tile goes into the last slot, so the counts below cover the complete
    // hand.
    if (d.RON != 0) hand.v[13] = d.RON;
    for (int& t : hand) t &= 0x803F;
    list.Fill(0);
    int g = 0;
    auto enter = [&](int id) { g += entry_yaku(d, list, id, false); };

    // Every test below reads only how many copies of each kind the hand holds; a kind counts as a pair
    // once, when its second copy is met.
    int8_t counts[64] = {};
    int pairs = 0, honourPairs = 0, simplePairs = 0;
    int bySuit[4] = {0, 0, 0, 0};
    for (int t : hand) {
        if (t == 0) continue;
        const int k = Kind(t);
        // Only the second copy counts, so four copies make one pair, not two. Five pairs plus four
        // equal tiles give pairs = 6 and fail the seven pairs test.
        if (++counts[k] != 2) continue;
        ++pairs;
        ++bySuit[Suit(k)];
        if (Suit(k) == 3)
            ++honourPairs;
        else if (Num(k) != 1 && Num(k) != 9)
            ++simplePairs;
    }
    const bool ron = d.RON != 0;
    if (pairs == 7) {
        enter(YAKU_CHITOITU);
        if (d.REACH == 2) enter(YAKU_DOUBLE_REACH);
        if (d.REACH == 1) enter(YAKU_REACH);
        if (d.IPPATSU) enter(YAKU_IPPATSU);
        if (d.RINSYAN) enter(YAKU_RINSHANKAIHO);
        if (d.REST == 0) {
            if (ron)
                enter(YAKU_HAITEI_RON);
            else if (!d.RINSYAN)
                enter(YAKU_HAITEI_TSUMO);
        }
        if (!ron) enter(YAKU_MENZEN_TSUMO);
        if (d.CHANKAN) enter(YAKU_CHANKAN);
        if (simplePairs == 7) enter(YAKU_TANYAO);
        // Terminals alone cannot make seven pairs, since three suits have only six terminal kinds.
        // The test for no simple pairs therefore needs to be made only when honours are present.
        if (honourPairs > 0) {
            int suits = (bySuit[0] != 0) + (bySuit[1] != 0) + (bySuit[2] != 0);
            if (suits == 1) enter(YAKU_HONITSU);
            if (simplePairs == 0) enter(YAKU_HONROUTOU);
        }
        if (bySuit[0] == 7 || bySuit[1] == 7 || bySuit[2] == 7 || bySuit[3] == 7) enter(YAKU_CHINITSU);
        int dora = 0;
        for (int t : hand) dora += dora_count(d, IN_array_wampai, t);
        if (dora >= 1) g += entry_dora(d, list, dora);
    }
    // Stands outside the seven pairs block so that a thirteen orphans hand can get it too.
    if (!ron && d.ICHIJUN) enter(WHO == OYA ? YAKU_TENHO : YAKU_CHIHO);
    if (pairs == 7 && honourPairs == 7) enter(YAKU_TSUUIISOU);
    static constexpr int orphans[13] = {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55};
    // The same condition as in kokushi(), read from the counts that already include the ron tile.
    bool all = true, two = false;
    for (int k : orphans) {
        all = all && counts[k] > 0;
        two = two || counts[k] == 2;
    }
    if (all && two) enter(YAKU_KOKUSHIMUSO);
    // Fu is fixed at 25 whatever was found, so a hand with no yaku returns 25 and only a result of
    // 256 or more carries han. Seven pairs with g = 2 gives 537.
    return 25 + 256 * g;
}

}  // namespace morvane::mahjong
