// Decomposition of a complete hand into a head and four groups, placement of the winning tile, the
// analysis words, and the evaluation entry point that keeps the best reading.
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

namespace {

constexpr auto Kind = MahjongConst::Kind;

constexpr int kEvalMask = 0x803F;  // kind plus red flag
constexpr int kAgariMark = 0x40;   // the winning tile's place inside a decomposition

// The flag word of a called meld by its meld kind: closed kan 2, open or added kan 3, pon 1, chi 5.
int FuroFlagWord(int furoType) {
    switch (furoType) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 2:
            return 1;
        case 3:
            return 5;
        default:
            return 0;
    }
}

// Marks the first of positions 0-2 of a group that has the winning kind; false when none has.
bool MarkGroup(MentsuArray& g, int kind) {
    for (int p = 0; p < 3; ++p) {
        if (g.v[p] != 0 && Kind(g.v[p]) == kind) {
            g.v[p] |= kAgariMark;
            return true;
        }
    }
    return false;
}

bool IsMarked(int t) {
    return (t & kAgariMark) != 0;
}

// The cuts of the decomposition on a node's tiles left (in order, at most 12): the group's three tiles and
// the tiles left after it, in order. Each returns how many are left, or -1 when the cut fails. They read
// as the cuts on a 14-slot array would, with empty slots past the tiles: an empty rest cuts as a triplet
// of empty slots (the group a called meld then fills).
int CutTriplet(const int* in, int size, int* out, int* group) {
    if (size == 0) {
        group[0] = group[1] = group[2] = 0;
        return 0;
    }
    const int k = Kind(in[0]);
    if (size < 3 || Kind(in[1]) != k || Kind(in[2]) != k) return -1;
    for (int p = 0; p < 3; ++p) group[p] = in[p];
    for (int i = 3; i < size; ++i) out[i - 3] = in[i];
    return size - 3;
}

int CutSequence(const int* in, int size, int* out, int* group) {
    if (size == 0 || (in[0] & 0x30) == 0x30) return -1;
    const int k = Kind(in[0]);
    int second = 1;
    while (second < size && Kind(in[second]) != k + 1) ++second;
    int third = second + 1;
    while (third < size && Kind(in[third]) != k + 2) ++third;
    if (third >= size) return -1;
    group[0] = in[0];
    group[1] = in[second];
    group[2] = in[third];
    int n = 0;
    for (int i = 1; i < size; ++i)
        if (i != second && i != third) out[n++] = in[i];
    return n;
}

}  // namespace

void MJLogicSys::mentsu_stack_clear() {
    MENTSU_SP = 0;
}

void MJLogicSys::mentsu_stack(const AtamaArray& IN_array_atama, const MentsuArray& IN_array_mentu1,
                              const MentsuArray& IN_array_mentu2, const MentsuArray& IN_array_mentu3,
                              const MentsuArray& IN_array_mentu4) {
    if (MENTSU_SP + M_STACK_X > M_STACK_Y * M_STACK_X) return;  // full: later readings are dropped
    int* e = &M_STACK.v[MENTSU_SP];
    e[0] = IN_array_atama.v[0];
    e[1] = IN_array_atama.v[1];
    const MentsuArray* groups[4] = {&IN_array_mentu1, &IN_array_mentu2, &IN_array_mentu3, &IN_array_mentu4};
    for (int g = 0; g < 4; ++g)
        for (int p = 0; p < 4; ++p) e[2 + g * 4 + p] = groups[g]->v[p];
    MENTSU_SP += M_STACK_X;
}

bool MJLogicSys::getanko2(TehaiArray& IN_tehai, MentsuArray& OUT_mentu) {
    int k = Kind(IN_tehai.v[0]);
    if (Kind(IN_tehai.v[1]) != k || Kind(IN_tehai.v[2]) != k) return false;
    for (int p = 0; p < 3; ++p) {
        OUT_mentu.v[p] = IN_tehai.v[p];
        IN_tehai.v[p] = 0;
    }
    OUT_mentu.v[3] = 0;
    return true;
}

bool MJLogicSys::getshuntsu2(TehaiArray& IN_tehai, MentsuArray& OUT_mentu) {
    int first = IN_tehai.v[0];
    if ((first & 0x30) == 0x30) return false;
    int k = Kind(first);
    int second = -1;
    for (int i = 1; i <= 11; ++i) {
        if (Kind(IN_tehai.v[i]) == k + 1) {
            second = i;
            break;
        }
    }
    if (second < 0) return false;
    int third = -1;
    for (int i = second + 1; i <= 12; ++i) {
        if (Kind(IN_tehai.v[i]) == k + 2) {
            third = i;
            break;
        }
    }
    if (third < 0) return false;
    OUT_mentu.v[0] = first;
    OUT_mentu.v[1] = IN_tehai.v[second];
    OUT_mentu.v[2] = IN_tehai.v[third];
    OUT_mentu.v[3] = 0;
    IN_tehai.v[0] = IN_tehai.v[second] = IN_tehai.v[third] = 0;
    return true;
}

void MJLogicSys::all_pattern_get(const TehaiArray& IN_array_tehai, const AtamaArray& IN_array_atama) {
    // Choice c cuts group n as a triplet when bit n of c is 0 and as a sequence when it is 1; a reading is
    // pushed for every c, in order of c, whose cuts empty the tiles. The state after n cuts depends only on
    // the low n bits, so each prefix is cut once (node 2^n - 1 + bits), and only below a cut that left
    // tiles. A node keeps only the tiles left, in order, so a cut moves just those and needs no packing.
    struct Node {
        int rest[12];
        int size;
        int group[3];
    };
    Node nodes[31];
    Node& root = nodes[0];
    root.size = 0;
    for (int t : IN_array_tehai.v) {
        if (t == 0) break;            // packed: the tiles first, then empty slots
        if (root.size == 12) return;  // a head and four groups leave at most 12
        root.rest[root.size++] = t;
    }
    // The node whose cut emptied the tiles on the way of each c; 0 for none.
    int doneAt[16] = {};
    int live[8] = {0};
    int liveCount = 1;
    for (int n = 1; n <= 4 && liveCount > 0; ++n) {
        int next[8];
        int nextCount = 0;
        for (int l = 0; l < liveCount; ++l) {
            const Node& parent = nodes[live[l]];
            const int parentBits = live[l] - ((1 << (n - 1)) - 1);
            for (int choice = 0; choice < 2; ++choice) {
                const int bits = parentBits | choice << (n - 1);
                const int at = (1 << n) - 1 + bits;
                Node& node = nodes[at];
                node.size = choice == 0 ? CutTriplet(parent.rest, parent.size, node.rest, node.group)
                                        : CutSequence(parent.rest, parent.size, node.rest, node.group);
                if (node.size == 0) {
                    for (int c = bits; c < 16; c += 1 << n) doneAt[c] = at;
                } else if (node.size > 0 && n < 4) {
                    next[nextCount++] = at;
                }
            }
        }
        for (int l = 0; l < nextCount; ++l) live[l] = next[l];
        liveCount = nextCount;
    }
    for (int c = 0; c < 16; ++c) {
        if (doneAt[c] == 0) continue;
        MentsuArray groups[4] = {};
        for (int n = 1; (1 << n) - 1 <= doneAt[c]; ++n) {
            const Node& node = nodes[(1 << n) - 1 + (c & ((1 << n) - 1))];
            for (int p = 0; p < 3; ++p) groups[n - 1].v[p] = node.group[p];
        }
        mentsu_stack(IN_array_atama, groups[0], groups[1], groups[2], groups[3]);
    }
}

void MJLogicSys::mentsu_check(MentsuArray& OUT_mentu, MJArray<int, 1>& INOUT_arrayFuroCount,
                              const MJLogicYaku&, const FuroHaiArray& IN_array_furo_hai,
                              const FuroTypeArray& IN_array_furo_type) {
    if (OUT_mentu.v[0] == 0 && OUT_mentu.v[1] == 0 && OUT_mentu.v[2] == 0) {
        int slot = INOUT_arrayFuroCount.v[0];
        if (!FuroTypeArray::InRange(slot)) {
            MJIndexFault(slot, 4);
            return;
        }
        for (int p = 0; p < 4; ++p) OUT_mentu.v[p] = IN_array_furo_hai.v[slot * 5 + p] & kEvalMask;
        OUT_mentu.v[4] = FuroFlagWord(IN_array_furo_type.v[slot]);
        INOUT_arrayFuroCount.v[0] = slot + 1;
        sort0(OUT_mentu, 4);
    } else {
        // A group cut from the sorted hand is already in order (and stays so under a stable sort).
        int k = Kind(OUT_mentu.v[0]);
        bool run = Kind(OUT_mentu.v[1]) == k + 1 && Kind(OUT_mentu.v[2]) == k + 2;
        OUT_mentu.v[4] = run ? 4 : 0;
    }
}

bool MJLogicSys::mentsu_get(const MJLogicYaku& IN_yaku_data, const FuroHaiArray& IN_array_furo_hai,
                            const FuroTypeArray& IN_array_furo_type, int IN_stack_level,
                            AtamaArray& OUT_atama, MentsuArray& OUT_mentu1, MentsuArray& OUT_mentu2,
                            MentsuArray& OUT_mentu3, MentsuArray& OUT_mentu4) {
    if (IN_stack_level < 0 || IN_stack_level >= M_STACK_Y || IN_stack_level * M_STACK_X >= MENTSU_SP)
        return false;
    const int* e = &M_STACK.v[IN_stack_level * M_STACK_X];
    OUT_atama.v[0] = e[0];
    OUT_atama.v[1] = e[1];
    MentsuArray* groups[4] = {&OUT_mentu1, &OUT_mentu2, &OUT_mentu3, &OUT_mentu4};
    MJArray<int, 1> furoCount{{0}};
    for (int g = 0; g < 4; ++g) {
        for (int p = 0; p < 4; ++p) groups[g]->v[p] = e[2 + g * 4 + p];
        groups[g]->v[4] = 0;
        mentsu_check(*groups[g], furoCount, IN_yaku_data, IN_array_furo_hai, IN_array_furo_type);
    }
    return true;
}

void MJLogicSys::agarihai_init(AtamaArray& INOUT_array_atama, MentsuArray& INOUT_array_mentu1,
                               MentsuArray& INOUT_array_mentu2, MentsuArray& INOUT_array_mentu3,
                               MentsuArray& INOUT_array_mentu4) {
    int kind = Kind(AGARIHAI);
    if (INOUT_array_atama.v[0] != 0 && Kind(INOUT_array_atama.v[0]) == kind) {
        INOUT_array_atama.v[0] |= kAgariMark;
        return;
    }
    MentsuArray* groups[4] = {&INOUT_array_mentu1, &INOUT_array_mentu2, &INOUT_array_mentu3,
                              &INOUT_array_mentu4};
    for (MentsuArray* g : groups)
        if (MarkGroup(*g, kind)) return;
}

bool MJLogicSys::agarihai_shift(AtamaArray& INOUT_array_atama, MentsuArray& INOUT_array_mentu1,
                                MentsuArray& INOUT_array_mentu2, MentsuArray& INOUT_array_mentu3,
                                MentsuArray& INOUT_array_mentu4) {
    MentsuArray* groups[4] = {&INOUT_array_mentu1, &INOUT_array_mentu2, &INOUT_array_mentu3,
                              &INOUT_array_mentu4};
    // Where the mark is: -1 the head, 0-3 a group; 4 nowhere.
    int at = 4;
    if (IsMarked(INOUT_array_atama.v[0])) {
        INOUT_array_atama.v[0] &= ~kAgariMark;
        at = -1;
    } else {
        for (int g = 0; g < 4 && at == 4; ++g) {
            for (int p = 0; p < 3; ++p) {
                if (IsMarked(groups[g]->v[p])) {
                    groups[g]->v[p] &= ~kAgariMark;
                    at = g;
                    break;
                }
            }
        }
    }
    int kind = Kind(AGARIHAI);
    for (int g = at + 1; g < 4; ++g) {
        if ((groups[g]->v[4] & 3) != 0) return false;  // called melds and kans never hold the winning tile
        if (MarkGroup(*groups[g], kind)) return true;
    }
    return false;
}

int MJLogicSys::mentsu_kaiseki(const MentsuArray& IN_mentu, int IN_hai) {
    int first = IN_mentu.v[0];
    int kind = Kind(first);
    int suit = (first >> 4) & 3;
    int w = (first & 0x0F) << 12;
    for (int p = 0; p < 3; ++p) {
        if (IsMarked(IN_mentu.v[p])) {
            w |= (p + 1) << 10;
            break;
        }
    }
    int flags = IN_mentu.v[4];
    if (flags & 2) w |= MENTSU_FLAG_KANTSU;
    if (flags & 1) w |= MENTSU_FLAG_FURO;
    if (flags & 4) w |= MENTSU_FLAG_SHUNTSU;
    w |= suit << 6;
    if (kind == Kind(IN_hai)) w |= MENTSU_FLAG_START_TGT;
    if (kind > 52) w |= MENTSU_FLAG_INCLUDE_SANGENPAI;
    if (suit == 3) {
        w |= (((first & 0x0F) - 1) % 4) << 2;
    } else {
        for (int p = 0; p < 4; ++p) {
            int t = IN_mentu.v[p];
            if (t == 0) continue;
            int n = t & 0x0F;
            w |= (n == 1 || n == 9) ? MENTSU_FLAG_INCLUDE_19 : MENTSU_FLAG_INCLUDE_28;
        }
    }
    for (int p = 0; p < 4; ++p) {
        if (IN_mentu.v[p] != 0 && Kind(IN_mentu.v[p]) == Kind(IN_hai)) {
            w |= MENTSU_FLAG_INCLUDE_TGT;
            break;
        }
    }
    return w;
}

int MJLogicSys::toitsu_kaiseki(int IN_hai) {
    int kind = Kind(IN_hai);
    int suit = (kind >> 4) & 3;
    int n = kind & 0x0F;
    int w = n << 12 | suit << 6;
    if (kind > 52) w |= MENTSU_FLAG_INCLUDE_SANGENPAI;
    if (suit == 3)
        w |= ((n - 1) % 4) << 2;
    else
        w |= (n == 1 || n == 9) ? MENTSU_FLAG_INCLUDE_19 : MENTSU_FLAG_INCLUDE_28;
    return w;
}

int MJLogicSys::atama_kaiseki(const AtamaArray& IN_mentu, int IN_hai) {
    int first = IN_mentu.v[0];
    int w = toitsu_kaiseki(first);
    if (IsMarked(first)) w |= MENTSU_MASK_AGARI;
    if (Kind(first) == Kind(IN_hai)) w |= MENTSU_FLAG_START_TGT | MENTSU_FLAG_INCLUDE_TGT;
    return w;
}

int MJLogicSys::GetAgariYaku(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                             const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray& IN_array_furo_type,
                             const WampaiArray& IN_array_wampai, YakuListArray& OUT_yaku_list,
                             const MJLogicRule& IN_rule) {
    TehaiArray hand = IN_array_tehai;
    if (IN_yaku_data.RON != 0) hand.v[13] = IN_yaku_data.RON;
    OUT_yaku_list.Fill(0);
    int count = 0;
    for (int& t : hand) {
        t &= kEvalMask;
        if (t != 0) ++count;
    }
    AGARIHAI = hand.v[13];
    if (count % 3 != 2) return 0;
    sort0(hand, 14);
    mentsu_stack_clear();

    // Groups never mix suits: a head leaves a rest that can split only when every suit then holds a
    // multiple of 3 tiles, so other heads are not tried (they would push no reading).
    int bySuit[4] = {0, 0, 0, 0};
    for (int t : hand)
        if (t != 0) ++bySuit[(t >> 4) & 3];
    int lastHead = -1;
    for (int i = 0; i < 13; ++i) {
        int k = Kind(hand.v[i]);
        if (hand.v[i] == 0 || k == lastHead || Kind(hand.v[i + 1]) != k) continue;
        lastHead = k;
        bool splits = true;
        for (int s = 0; s < 4; ++s) splits = splits && (bySuit[s] - (s == ((k >> 4) & 3) ? 2 : 0)) % 3 == 0;
        if (!splits) continue;
        AtamaArray head{{hand.v[i], hand.v[i + 1]}};
        TehaiArray rest = hand;
        rest.v[i] = rest.v[i + 1] = 0;
        pack(rest);
        all_pattern_get(rest, head);
    }

    // The best reading's yaku are kept as it is met, so it needs no second evaluation. Every reading
    // holds the same tiles, so the dora are counted once.
    HAND_DORA = -1;
    int best = 0;
    bool haveBest = false;
    YakuListArray bestList{};
    for (int level = 0; level < M_STACK_Y; ++level) {
        AtamaArray head;
        MentsuArray g[4];
        if (!mentsu_get(IN_yaku_data, IN_array_furo_hai, IN_array_furo_type, level, head, g[0], g[1], g[2],
                        g[3]))
            break;
        agarihai_init(head, g[0], g[1], g[2], g[3]);
        do {
            int value = yaku_main(IN_yaku_data, hand, IN_array_furo_hai, IN_array_furo_type, IN_array_wampai,
                                  OUT_yaku_list, IN_rule, head, g[0], g[1], g[2], g[3]);
            if (value >= best) {
                best = value;
                haveBest = true;
                bestList = OUT_yaku_list;
            }
        } while (agarihai_shift(head, g[0], g[1], g[2], g[3]));
    }

    HAND_DORA = kDoraPerReading;
    int fu = 25;
    int chiitoi = yaku_main_7toi(IN_yaku_data, IN_array_tehai, IN_array_furo_hai, IN_array_furo_type,
                                 IN_array_wampai, OUT_yaku_list);
    if (haveBest && chiitoi < best) {
        OUT_yaku_list = bestList;
        fu = best & 0xFF;
    }
    int total = han(IN_yaku_data, OUT_yaku_list);
    return total << 8 | fu;
}

}  // namespace morvane::mahjong
