// Hand shape evaluation of the computer players: the meld decomposition, the group evaluation with the
// pattern catalogue, and the early cut.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

// Breaks a hand into melds and leftovers, values the leftovers in groups, and proposes a tile to
// cut early. mentsu_bunkai leaves the candidate remainders in BUNKAI_WORK; hai_hyoka takes one,
// lets check_all weigh the shapes at each position, and moves the best group into HYOKA_BUFF until
// no tile is left. A shape's value comes from score_calc, which looks the tiles up in a catalogue
// and counts the live tiles they want; evalMemo keeps those results while the table state stays
// the same. sakigiri reads HYOKA_BUFF, so it must run after hai_hyoka.
constexpr auto Kind = MahjongConst::Kind;

using S = MJLogicSys;

int Number(int code) {
    return code & 0x0F;
}
bool Suited(int code) {
    return code != 0 && !MahjongConst::IsJihai(code);
}

// The tiles at q, q+1, q+2 of a work array (0 past its end).
int At(const TehaiArray& a, int q) {
    return TehaiArray::InRange(q) ? a.v[q] : 0;
}

// Shape test of three consecutive tiles: kinds (n, n+d1, n+d2) of a suited tile n.
bool Three(const TehaiArray& a, int q, int d1, int d2) {
    const int t0 = At(a, q), t1 = At(a, q + 1), t2 = At(a, q + 2);
    // The largest step used, 4, added to number 9 gives 13, which still fits the low four bits, so
    // a match cannot run from one suit into the next.
    return Suited(t0) && t1 != 0 && t2 != 0 && Kind(t1) == Kind(t0) + d1 && Kind(t2) == Kind(t0) + d2;
}

bool Two(const TehaiArray& a, int q, int d) {
    const int t0 = At(a, q), t1 = At(a, q + 1);
    return t0 != 0 && t1 != 0 && Kind(t1) == Kind(t0) + d && (d == 0 || Suited(t0));
}

// Leaves holes instead of closing the gap, so the array must go through pack before a scan that
// stops at the first 0.
void Remove(TehaiArray& a, int q, int n) {
    for (int i = q; i < q + n && TehaiArray::InRange(i); ++i) a.v[i] = 0;
}

// What a scanning check_all reads of its position: room for three tiles, for two, or for one.
int ScanRoom(int q) {
    // These limits mirror the q < 12 and q <= 12 tests in check_all and must change with them,
    // since the memo treats positions of equal room alike.
    return q < 12 ? 1 : q == 12 ? 2 : 3;
}

// What the group values of an evaluation read besides the tiles: hai_hyoka's arguments and the
// seat's rows. While it stays the same, the same tiles have the same values.
struct EvalContext {
    int reach = 0, level = 0, doraRule = 0, who = 0, oya = 0, ba = 0, members = 0, some = 0;
    WampaiArray wampai{};
    MJArray<int, 4> colors{};
    HaiCountArray live{};
    SutehaiArray discards{};
    // The comparison covers each field, so a further input read by score_calc has to be added here
    // and set in Enter, or values from an older state would be returned.
    bool operator==(const EvalContext&) const = default;
};

// Group values already worked out in this context. TebanThink scans every decomposition with
// hai_hyoka and then the chosen one again, and each greedy pass of hai_hyoka weighs the same tiles
// again after every group it takes. Outside hai_hyoka every score_calc computes.
class EvalMemo {
public:
    // Switches the memo on for one hai_hyoka call and off on every way out. active_ is a flag and
    // not a count, so scopes must not nest; a copy's destructor would switch it off early, hence
    // no copying.
    class Scope {
    public:
        Scope(EvalMemo& memo, const MJLogicYaku& yaku, const WampaiArray& wampai, const S::Think& think)
            : memo_(memo) {
            memo_.Enter(yaku, wampai, think);
        }
        ~Scope() { memo_.active_ = false; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        EvalMemo& memo_;
    };

    int Score(const MJLogicYaku& yaku, const WampaiArray& wampai, const S::Think& think, int h0, int h1,
              int h2, S::Eval& eval) {
        if (!active_ || !Keyable(h0, h1, h2)) return S::score_calc(yaku, wampai, think, h0, h1, h2, eval);
        const uint64_t key = Key(0, h0, h1, h2);
        Entry& e = scores_[Hash(key)];
        if (e.generation != generation_ || e.key != key) {
            const int before = eval.MTYPE;
            // The marker shows whether score_calc wrote MTYPE, the one Eval field it touches.
            // Tiles without a catalogue row leave it alone, and a later hit must then leave it
            // alone too.
            eval.MTYPE = kUnset;
            const int value = S::score_calc(yaku, wampai, think, h0, h1, h2, eval);
            e = Entry{generation_, key, value, eval.MTYPE};
            if (eval.MTYPE == kUnset) eval.MTYPE = before;  // score_calc left it alone
            return value;
        }
        if (e.mtype != kUnset) eval.MTYPE = e.mtype;
        return e.value;
    }

    // A scanning check_all reads only the tiles at q, q+1 and q+2 and whether q leaves room for three or
    // two tiles.
    template <typename Compute>
    int Scan(const TehaiArray& work, int q, Compute compute) {
        // IN_unknown_bool is not part of the key: a scanning check_all passes false to check_1
        // whatever the caller gave. A hit skips compute and the Eval it would fill, so only the
        // returned value may be used.
        const int t0 = At(work, q), t1 = At(work, q + 1), t2 = At(work, q + 2);
        if (!Keyable(t0, t1, t2)) return compute();
        const uint64_t key = Key(ScanRoom(q), t0, t1, t2);
        Entry& e = scans_[Hash(key)];
        if (e.generation != generation_ || e.key != key) e = Entry{generation_, key, compute(), 0};
        return e.value;
    }

private:
    static constexpr int kUnset = -0x7FFF;
    // Each key has one slot and a colliding key overwrites it, which costs only a recomputation,
    // as the full key is compared. Hash yields eight bits, so a larger table would need more of
    // them.
    static constexpr unsigned kEntries = 256;
    struct Entry {
        unsigned generation = 0;
        uint64_t key = 0;
        int value = 0;
        int mtype = 0;
    };

    // One test covers all three: a negative code makes the OR negative, and a bit above the 16th
    // in any of them lifts it to 0x10000 or more. This keeps the fields of Key from overlapping.
    static bool Keyable(int a, int b, int c) { return (a | b | c) >= 0 && (a | b | c) < 0x10000; }
    static uint64_t Key(int room, int a, int b, int c) {
        return uint64_t(room) << 48 | uint64_t(a) << 32 | uint64_t(b) << 16 | uint64_t(c);
    }
    static unsigned Hash(uint64_t key) {
        key ^= key >> 29;
        key *= 0x9E3779B97F4A7C15ull;
        return static_cast<unsigned>(key >> 56) % kEntries;
    }

    void Enter(const MJLogicYaku& yaku, const WampaiArray& wampai, const S::Think& think) {
        if (!S::HAI_COUNT.InRange(S::WHO)) return;  // no seat to read: every call computes (and refuses)
        EvalContext now;
        now.reach = yaku.REACH != 0;
        now.level = think.LEVEL;
        now.doraRule = S::MAH_RULE.RULE_DORA;
        now.who = S::WHO;
        now.oya = S::OYA;
        now.ba = S::BA;
        now.members = S::member_num;
        now.some = S::STATUS_SOME[S::WHO];
        now.wampai = wampai;
        now.colors = S::HAI_COLOR_COUNT;
        now.live = S::HAI_COUNT[S::WHO];
        now.discards = S::SUTEHAI[S::WHO];
        // Raising the generation makes the entries of both tables stale at once, without clearing
        // them. Generation 0 marks an entry never filled, so the first call must raise it even if
        // the context equals the default one.
        if (generation_ == 0 || !(now == context_)) {
            context_ = now;
            if (++generation_ == 0) {  // wrapped: forget entries that could match again
                for (Entry& e : scores_) e = Entry();
                for (Entry& e : scans_) e = Entry();
                generation_ = 1;
            }
        }
        active_ = true;
    }

    EvalContext context_;
    Entry scores_[kEntries];
    Entry scans_[kEntries];
    unsigned generation_ = 0;
    bool active_ = false;
};
EvalMemo evalMemo;

// Stores a found shape's value (or 0) and returns its code (or 0).
int Shape(bool found, int type, int tiles, const MJLogicYaku& yaku, const WampaiArray& wampai,
          const S::Think& think, TehaiArray& a, int q, S::ShapeScores& scores, int slot, bool remove,
          S::Eval& eval) {
    if (!found) {
        scores[slot] = 0;
        return 0;
    }
    // The value is read from the array before Remove empties it; the other order would score
    // zeros.
    scores[slot] = evalMemo.Score(yaku, wampai, think, At(a, q), tiles > 1 ? At(a, q + 1) : 0,
                                  tiles > 2 ? At(a, q + 2) : 0, eval);
    if (remove) Remove(a, q, tiles);
    return type;
}

// The first catalogue row of each key, looked up directly: keys are numbers 0-9, honour keys 16-19 and 32.
constexpr int kKeyRange = 33;

int FirstPatternRow(int k0, int k1, int k2) {
    // Built on the first call and kept, so the catalogue must be filled by then and not change
    // later. A key that occurs twice keeps its earlier row. Key (2, 3, 0) lies at (2 * 33 + 3) *
    // 33 + 0 = 2277.
    static const std::vector<int16_t> index = [] {
        std::vector<int16_t> rows(kKeyRange * kKeyRange * kKeyRange, -1);
        for (int r = 0; r < S::Mentsu_pattern.size() && S::Mentsu_pattern[r][0] != 0; ++r) {
            const auto& row = S::Mentsu_pattern[r];
            int16_t& slot = rows[static_cast<size_t>((row[0] * kKeyRange + row[1]) * kKeyRange + row[2])];
            if (slot < 0) slot = static_cast<int16_t>(r);
        }
        return rows;
    }();
    if (k0 < 0 || k0 >= kKeyRange || k1 < 0 || k1 >= kKeyRange || k2 < 0 || k2 >= kKeyRange) return -1;
    return index[static_cast<size_t>((k0 * kKeyRange + k1) * kKeyRange + k2)];
}

// Separates shapes at the end of a suit by their first number, 1 or 8: 1-2 waits only for 3 and
// 8-9 only for 7, while 4-5 waits on both sides.
int EdgeType(const TehaiArray& a, int q, int edge, int middle) {
    const int n = Number(At(a, q));
    return n == 1 || n == 8 ? edge : middle;
}

}  // namespace

// --- decomposition ---

int MJLogicSys::mentsu_bunkai(const TehaiArray& IN_array_tehai) {
    // Works in rounds: each takes one more meld from the remainders of the last round, and the two
    // lists of BUNKAI_WORK swap roles. For 2223344, round one leaves 3344 and 2234, round two
    // leaves a lone 2, round three finds nothing, so the list with the 2 is returned. Sorting
    // comes first because the meld searches rely on equal and rising tiles following each other.
    TehaiArray hand = IN_array_tehai;
    sort0(hand, LEN_TEHAI);
    for (auto& list : BUNKAI_WORK) {
        for (auto& entry : list) entry.Fill(0);
    }
    B_stack(hand, 0);
    int result = 0;
    for (;;) {
        const int side = 1 - result;
        for (auto& entry : BUNKAI_WORK[side]) entry.Fill(0);
        for (int e = 0; e < 16; ++e) {
            const TehaiArray entry = BUNKAI_WORK[result][e];
            if (entry[0] == 0) break;
            for (int p = 0; p <= 11; ++p) {
                const int t = entry[p];
                if (t == 0) break;
                if (p > 0 && t == entry[p - 1]) continue;
                // While SOME is set, melds form only from honours and the suit SOME_COLOR; tiles
                // of other suits stay in the remainder.
                if (!MahjongConst::IsJihai(t) && SOME && (t & 0x30) != SOME_COLOR) continue;
                TehaiArray work = entry;
                if (B_get_anko(work, p)) {
                    B_stack(work, side);
                    // The triplet's tiles come back so that a run is tried from the same start;
                    // both choices go on as separate remainders.
                    work = entry;
                }
                if (B_get_syntsu(work, p)) B_stack(work, side);
            }
        }
        if (BUNKAI_WORK[side][0][0] == 0) return result;
        result = side;
    }
}

void MJLogicSys::B_stack(const TehaiArray& IN_array_tehai, int side) {
    TehaiArray packed = IN_array_tehai;
    pack(packed);
    auto& list = BUNKAI_WORK[side];
    for (int e = 0; e < 16; ++e) {
        // Taking the same melds in another order gives the same packed remainder, which is kept
        // once.
        if (list[e] == packed) return;
        if (list[e][0] != 0) continue;
        // The list keeps at most 14 entries and an empty one after the last.
        if (e > 13) return;
        list[e] = packed;
        list[e + 1][0] = 0;
        return;
    }
}

bool MJLogicSys::B_get_anko(TehaiArray& IN_array_tehai, int index) {
    const int t = At(IN_array_tehai, index);
    if (t == 0 || Kind(At(IN_array_tehai, index + 1)) != Kind(t) ||
        Kind(At(IN_array_tehai, index + 2)) != Kind(t)) {
        return false;
    }
    Remove(IN_array_tehai, index, 3);
    return true;
}

bool MJLogicSys::B_get_syntsu(TehaiArray& IN_array_tehai, int index) {
    const int t = At(IN_array_tehai, index);
    if (!Suited(t)) return false;
    int second = -1;
    for (int i = index + 1; i <= 12; ++i) {
        if (IN_array_tehai[i] != 0 && Kind(IN_array_tehai[i]) == Kind(t) + 1) {
            second = i;
            break;
        }
    }
    if (second < 0) return false;
    for (int i = second + 1; i <= 13; ++i) {
        if (IN_array_tehai[i] != 0 && Kind(IN_array_tehai[i]) == Kind(t) + 2) {
            // Nothing is cleared until both partners are found, so a failed search leaves the hand
            // whole. In 2234 the run from the first 2 skips the second and leaves it behind.
            IN_array_tehai[index] = 0;
            IN_array_tehai[second] = 0;
            IN_array_tehai[i] = 0;
            return true;
        }
    }
    return false;
}

// --- group evaluation ---

int MJLogicSys::hai_hyoka(const MJLogicYaku& IN_yaku, const TehaiArray& IN_array_tehai,
                          const WampaiArray& IN_array_wampai, const Think& IN_think,
                          const TehaiArray& IN_array_bunkai_work, bool IN_unknown_bool) {
    const EvalMemo::Scope memo(evalMemo, IN_yaku, IN_array_wampai, IN_think);
    TehaiArray work = IN_array_bunkai_work;
    int c = 0;
    for (int t : work) c += t != 0;
    for (Eval& e : HYOKA_BUFF) e.Clear();
    // A full hand is five blocks and each meld already taken out saves one: 14 or 13 tiles give 5,
    // 11 or 10 give 4, 2 or 1 give 1. The division rounds toward zero, which makes both sizes
    // agree.
    int blocks = 5 + (c - 14) / 3;
    int sum = 0;
    int i = 0;
    Eval scratch;
    // Scanning values by position, kept across the greedy passes: taking a block changes only the values
    // of the two positions before it (their three tiles) and of later ones whose room changes.
    int values[LEN_TEHAI];
    bool known[LEN_TEHAI] = {};
    int tiles = c;
    while (work[0] != 0 && i < 16) {
        int bestQ = 0, bestValue = 0;
        bool any = false;
        int q = 0;
        for (; q < LEN_TEHAI && work[q] != 0; ++q) {
            if (!known[q]) {
                values[q] = evalMemo.Scan(work, q, [&] {
                    return check_all(IN_yaku, IN_array_wampai, IN_think, work, q, false, scratch,
                                     IN_unknown_bool, 0);
                });
                known[q] = true;
            }
            if (!any || values[q] > bestValue) {
                bestQ = q;
                bestValue = values[q];
                any = true;
            }
        }
        // Packed tiles (the scan reached them all) move down by the block's size; otherwise packing moves
        // them anyhow and every position is weighed again.
        const bool packed = q == tiles;
        // The same position is weighed once more, now removing the tiles and filling the buffer
        // entry. A lone tile can return more here than in the scan, since IN_unknown_bool reaches
        // check_1 only in this call.
        const int value = check_all(IN_yaku, IN_array_wampai, IN_think, work, bestQ, true, HYOKA_BUFF[i],
                                    IN_unknown_bool, 0);
        const int remaining = pack(work);
        const int taken = tiles - remaining;
        tiles = remaining;
        if (!packed) {
            for (bool& k : known) k = false;
        } else {
            // Positions from `remaining` on hold no tile and are not scanned again.
            for (int p = std::max(0, bestQ - 2); p < remaining; ++p) {
                // After packing, p holds what stood at p + taken. Taking two tiles at 4 from ten
                // makes positions 2 and 3 unknown, while 4 reuses the value of 6. Going upward
                // reads each value before it is overwritten.
                const int from = p + taken;
                known[p] = p >= bestQ && known[from] && ScanRoom(p) == ScanRoom(from);
                if (known[p]) values[p] = values[from];
            }
        }
        // Only the first groups taken, as many as the hand still needs, count toward the sum;
        // later ones are still recorded in HYOKA_BUFF.
        if (blocks > 0) {
            sum += value;
            --blocks;
        }
        ++i;
    }
    if (i < 16) HYOKA_BUFF[i].Clear();
    // With exactly three partials of code 32 or 48 and then a pair, the pair's entry is raised to
    // 5000. The sum is already formed and does not change.
    if (i == 4 && HYOKA_BUFF[3].TYPE == 16) {
        bool partials = true;
        for (int g = 0; g < 3; ++g) partials &= HYOKA_BUFF[g].TYPE == 32 || HYOKA_BUFF[g].TYPE == 48;
        if (partials) HYOKA_BUFF[3].SCORE = 5000;
    }
    // Tiles of complete melds whose kind no group uses.
    uint64_t used = 0;
    for (int g = 0; g < i; ++g)
        for (int tile : HYOKA_BUFF[g].HAI)
            if (tile != 0) used |= uint64_t{1} << Kind(tile);
    int left = 0;
    for (int code : IN_array_tehai) left += Kind(code) != 0 && (used >> Kind(code) & 1) == 0;
    // The bonus is flat, 1000 for one meld as for four. A kind shared with a group is not counted:
    // a meld 234 beside a pair 44 counts only 2 and 3, and two tiles earn nothing.
    return left == 3 || left == 6 || left == 9 || left == 12 ? sum + 1000 : sum;
}

int MJLogicSys::check_all(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                          const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                          bool paramFlag, Eval& INOUT_eval, bool IN_unknown_bool, int16_t) {
    using Check = int (*)(const MJLogicYaku&, const WampaiArray&, const Think&, TehaiArray&, int,
                          ShapeScores&, int, bool, Eval&);
    // The index of a check is also its slot in scores and types. Entries 0 and 1 are null: 0
    // stands for no shape and 1 belongs to check_1, whose signature differs.
    static constexpr Check kChecks[10] = {nullptr,   nullptr,   check_112, check_122, check_113,
                                          check_133, check_135, check_11,  check_12,  check_13};
    const int q = IN_index_tehai;
    ShapeScores scores{};
    MJArray<int, 10> types{};
    Eval probe;
    if (q < 12) {
        for (int s = 2; s <= 6; ++s)
            types[s] = kChecks[s](IN_yaku, IN_array_wampai, IN_think_buf, IN_array_tehai, q, scores, s, false,
                                  probe);
    }
    if (q <= 12) {
        for (int s = 7; s <= 9; ++s)
            types[s] = kChecks[s](IN_yaku, IN_array_wampai, IN_think_buf, IN_array_tehai, q, scores, s, false,
                                  probe);
    }
    int best = 0;
    for (int s = 2; s <= 9; ++s) {
        // Only a larger value replaces the leader, so a tie goes to the lower slot, and three-tile
        // shapes come before two-tile ones.
        if (scores[s] > 0 && (best == 0 || scores[s] > scores[best])) best = s;
    }
    if (!paramFlag) {
        if (best == 0) {
            INOUT_eval.TYPE = check_1(IN_yaku, IN_array_wampai, IN_think_buf, IN_array_tehai, q, scores, 1,
                                      false, INOUT_eval, false);
            INOUT_eval.SCORE = scores[1];
            return scores[1];
        }
        INOUT_eval.SCORE = scores[best];
        INOUT_eval.TYPE = types[best];
        return scores[best];
    }
    INOUT_eval.HAI[0] = At(IN_array_tehai, q);
    INOUT_eval.HAI[1] = best == 0 ? 0 : At(IN_array_tehai, q + 1);
    const bool threeTiles = best >= 2 && best <= 6;
    INOUT_eval.HAI[2] = threeTiles ? At(IN_array_tehai, q + 2) : 0;
    if (best == 0) {
        INOUT_eval.TYPE = check_1(IN_yaku, IN_array_wampai, IN_think_buf, IN_array_tehai, q, scores, 1, true,
                                  INOUT_eval, IN_unknown_bool);
        INOUT_eval.SCORE = scores[1];
        return scores[1];
    }
    INOUT_eval.TYPE = kChecks[best](IN_yaku, IN_array_wampai, IN_think_buf, IN_array_tehai, q, scores, best,
                                    true, INOUT_eval);
    INOUT_eval.SCORE = scores[best];
    return scores[best];
}

int MJLogicSys::check_112(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                          const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                          ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    // Offsets count from the first tile: (0, 1) matches 4-4-5, coded 18, and 1-1-2 or 8-8-9, coded
    // 20. hai_hyoka and the table rows matched in sakigiri rely on the codes of these checks, so a
    // change must reach both.
    const bool found = Three(IN_array_tehai, IN_index_tehai, 0, 1);
    return Shape(found, found ? EdgeType(IN_array_tehai, IN_index_tehai, 20, 18) : 0, 3, IN_yaku,
                 IN_array_wampai, IN_think_buf, IN_array_tehai, IN_index_tehai, IN_array_score,
                 IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_122(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                          const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                          ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    const bool found = Three(IN_array_tehai, IN_index_tehai, 1, 1);
    return Shape(found, found ? EdgeType(IN_array_tehai, IN_index_tehai, 65, 33) : 0, 3, IN_yaku,
                 IN_array_wampai, IN_think_buf, IN_array_tehai, IN_index_tehai, IN_array_score,
                 IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_113(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                          const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                          ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    return Shape(Three(IN_array_tehai, IN_index_tehai, 0, 2), 19, 3, IN_yaku, IN_array_wampai, IN_think_buf,
                 IN_array_tehai, IN_index_tehai, IN_array_score, IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_133(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                          const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                          ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    return Shape(Three(IN_array_tehai, IN_index_tehai, 2, 2), 49, 3, IN_yaku, IN_array_wampai, IN_think_buf,
                 IN_array_tehai, IN_index_tehai, IN_array_score, IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_135(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                          const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                          ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    // Offsets (2, 4), such as 3-5-7, a double gap that 4 or 6 improves.
    return Shape(Three(IN_array_tehai, IN_index_tehai, 2, 4), 51, 3, IN_yaku, IN_array_wampai, IN_think_buf,
                 IN_array_tehai, IN_index_tehai, IN_array_score, IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_11(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    return Shape(Two(IN_array_tehai, IN_index_tehai, 0), 16, 2, IN_yaku, IN_array_wampai, IN_think_buf,
                 IN_array_tehai, IN_index_tehai, IN_array_score, IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_12(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    // 1-2 and 8-9 are coded 64, other neighbours 32; hai_hyoka's test for three partials leaves
    // out 64.
    const bool found = Two(IN_array_tehai, IN_index_tehai, 1);
    return Shape(found, found ? EdgeType(IN_array_tehai, IN_index_tehai, 64, 32) : 0, 2, IN_yaku,
                 IN_array_wampai, IN_think_buf, IN_array_tehai, IN_index_tehai, IN_array_score,
                 IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_13(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval) {
    return Shape(Two(IN_array_tehai, IN_index_tehai, 2), 48, 2, IN_yaku, IN_array_wampai, IN_think_buf,
                 IN_array_tehai, IN_index_tehai, IN_array_score, IN_index_score, IN_do_remove, IN_eval);
}

int MJLogicSys::check_1(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                        const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                        ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval,
                        bool IN_unknown_bool) {
    const int tile = At(IN_array_tehai, IN_index_tehai);
    const int value = evalMemo.Score(IN_yaku, IN_array_wampai, IN_think_buf, tile, 0, 0, IN_eval);
    // The scanning pass weighs a lone tile at a sixteenth; the final pass keeps its full value.
    IN_array_score[IN_index_score] = IN_unknown_bool ? value : value / 16;
    if (IN_do_remove) Remove(IN_array_tehai, IN_index_tehai, 1);
    return 80;
}

int MJLogicSys::score_calc(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                           const Think& IN_think, int IN_hai0, int IN_hai1, int IN_hai2, Eval& INOUT_hyouka) {
    // The value is a table entry plus 100 for each dora and 4000 if the first tile's colour is
    // plentiful enough, so two dora in such a colour add 4200.
    int d = 0;
    for (int h : {IN_hai0, IN_hai1, IN_hai2}) d += h != 0 ? dora_count(IN_yaku, IN_array_wampai, h) : 0;
    const int flush = HAI_COLOR_COUNT[(IN_hai0 >> 4) & 3] > STATUS_SOME[WHO] ? 4000 : 0;
    int key[3];
    if (MahjongConst::IsJihai(IN_hai0)) {
        const int kind = Kind(IN_hai0);
        int k = 32;
        if (kind <= HAI_PEI) {
            const int wind = kind - HAI_TON;
            // The seat's own wind adds 1 and the round wind 2: with WHO 1, OYA 0, four members and
            // BA 0, wind 1 gives 17 and wind 0 gives 18; for the dealer wind 0 gives 19. Adding
            // member_num keeps the remainder from going negative when WHO is below OYA.
            k = 16 + (wind == (WHO - OYA + member_num) % member_num ? 1 : 0) + (wind == BA ? 2 : 0);
        }
        key[0] = k;
        key[1] = IN_hai1 != 0 ? k : 0;
        key[2] = 0;
    } else {
        key[0] = Number(IN_hai0);
        key[1] = IN_hai1 != 0 ? Number(IN_hai1) : 0;
        key[2] = IN_hai2 != 0 ? Number(IN_hai2) : 0;
    }
    const int found = FirstPatternRow(key[0], key[1], key[2]);
    // Without a row the value is 0 even if dora or colour points were found, and check_all then
    // passes the shape over.
    if (found < 0) return 0;
    const auto& row = Mentsu_pattern[found];
    int live = 0;
    if (MahjongConst::IsJihai(IN_hai0)) {
        live = HAI_COUNT[WHO][Kind(IN_hai0)];
    } else {
        const int suit = IN_hai0 & 0x30;
        int previous = 0;
        // Columns 3 to 5 name the numbers the shape wants. A repeated neighbour is counted once,
        // and a number found in the seat's own discard row adds nothing, however many are live.
        for (int col = 3; col <= 5; ++col) {
            const int u = row[col];
            if (u == 0 || u == previous) continue;
            previous = u;
            const int tile = suit + u;
            bool discarded = false;
            for (int s : SUTEHAI[WHO]) {
                if (s == 0) break;
                discarded |= Kind(s) == tile;
            }
            if (!discarded) live += HAI_COUNT[WHO][tile];
        }
    }
    const int id = row[7];
    INOUT_hyouka.MTYPE = id + 1;
    const auto& table = IN_think.LEVEL != 0 ? Mentsu_score_anko : Mentsu_score;
    return flush + 100 * d + table[id][live < 0 ? 0 : live > 10 ? 10 : live];
}

// --- early cut ---

int MJLogicSys::sakigiri(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think, const TehaiArray&) {
    // Counts the groups hai_hyoka left, up to the first with SCORE 0, and goes on only with three
    // to five of them. The three taken last are matched against the code table; without a match
    // the result is 0.
    int n = 0;
    while (n < 16 && HYOKA_BUFF[n].SCORE != 0) ++n;
    if (n == 16 || n < 3 || n > 5) return 0;
    const Eval* groups[3] = {&HYOKA_BUFF[n - 3], &HYOKA_BUFF[n - 2], &HYOKA_BUFF[n - 1]};
    // Orders of trial: which of the three groups stands in columns 0, 1, 2.
    static constexpr int kOrders[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {1, 0, 2}, {0, 2, 1}, {2, 1, 0}};
    const Eval* column[3] = {nullptr, nullptr, nullptr};
    int code = -1;
    for (const auto& row : Mentsu_code_table_syntsu) {
        if (row[0] == 0) break;
        // Rows come before orders: the first table row that fits in any of the six orders wins, so
        // the order of rows is a priority.
        for (const auto& order : kOrders) {
            if (row[0] == groups[order[0]]->TYPE && row[1] == groups[order[1]]->TYPE &&
                row[2] == groups[order[2]]->TYPE) {
                for (int c = 0; c < 3; ++c) column[c] = groups[order[c]];
                code = (row[3] << 8) | row[4];
                break;
            }
        }
        if (code >= 0) break;
    }
    if (code < 0) return 0;
    int candidates[4];
    int previous = 0;
    for (int m = 0; m < 4; ++m) {
        // Digits are read from the lowest up. Digit / 2 picks the column, an even digit its first
        // tile and an odd one its third slot, while a digit above 4 repeats the previous tile.
        // 0xF410 gives column 0's first tile, its third slot, column 2's first tile, and that tile
        // again.
        const int digit = (code >> (4 * m)) & 0xF;
        int tile = previous;
        if (digit <= 4) {
            const Eval& g = *column[digit / 2];
            tile = digit % 2 == 0 ? g.HAI[0] : g.HAI[2];
        }
        candidates[m] = tile;
        previous = tile;
    }
    int chosen = 0, bestValue = 0;
    bool any = false;
    Eval scratch;
    for (int tile : candidates) {
        const int value = tile != 0 ? score_calc(IN_yaku, IN_array_wampai, IN_think, tile, 0, 0, scratch) : 0;
        // The highest single-tile value wins, the earliest on a tie; empty candidates count as 0.
        if (!any || value > bestValue) {
            chosen = tile;
            bestValue = value;
            any = true;
        }
    }
    // The chosen tile is entered ahead of the others; the loop then passes it again along with the
    // rest.
    SutehaiEntry(chosen, 0);
    for (int tile : candidates) SutehaiEntry(tile, 0);
    return chosen;
}

}  // namespace morvane::mahjong
