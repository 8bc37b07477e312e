// The engine's decisions for a computer seat: its turn (win, kan, riichi or which tile to throw) and its
// answer to another seat's discard, each as one packed action code.
#include <initializer_list>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

constexpr auto Kind = MahjongConst::Kind;

using S = MJLogicSys;

// Weight of a number when picking from the weakest group: 1 goes first, then 9, 2, 8, 3, 7, 4, 6, 5;
// index 0 stands for no choice yet.
constexpr int16_t kNumWeight[10] = {1000, 1, 3, 5, 7, 9, 8, 6, 4, 2};

// Kind strips the flags for the slot search, and the shift moves the riichi flag of a candidate,
// 0x4000, to 0x10000 in the action code. Other flags are masked off.
int Answer(const MJLogicYaku& yaku, const TehaiArray& tehai, const FuroHaiArray& furoHai,
           const FuroTypeArray& furoType, const WampaiArray& wampai, const YakuListArray& yakuList,
           int entry) {
    return S::search_sutehai_index(yaku, tehai, furoHai, furoType, wampai, yakuList, Kind(entry)) |
           ((entry << 2) & 0x10000);
}

}  // namespace

// Turns a kind into the slot to throw, adding TK_ANKAN when the hand, or the hand with one meld,
// accounts for all four copies and the wall is not empty. A kind that is not held gives slot 13.
int MJLogicSys::search_sutehai_index(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                                     const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray&,
                                     const WampaiArray&, const YakuListArray&, int IN_hai) {
    const int k = Kind(IN_hai);
    // No kind (an empty candidate list) means the drawn tile.
    if (k == 0) return 13;
    int count = 0;
    for (int code : IN_array_tehai) count += code != 0 && Kind(code) == k;
    // Melds are stored in groups of five values, of which the first four are tiles. Each meld is
    // tried on its own: one tile in hand and a pon of the same kind give 1 + 3 = 4.
    for (int g = 0; g < 4; ++g) {
        int copies = 0;
        for (int p = 0; p < 4; ++p) copies += Kind(IN_array_furo_hai[g * 5 + p]) == k;
        if (count + copies == 4) count = 4;
    }
    // Searching from the end prefers the drawn tile in slot 13 over an equal one held earlier.
    for (int slot = LEN_TEHAI - 1; slot >= 0; --slot) {
        if (IN_array_tehai[slot] != 0 && Kind(IN_array_tehai[slot]) == k) {
            return count == 4 && IN_yaku_data.REST > 0 ? slot + TK_ANKAN : slot;
        }
    }
    return 13;
}

// Appends a candidate unless its kind is present, so the first entry's flags survive: a tile
// entered with 0x4000 keeps it when entered again with 0. Callers therefore enter the riichi tile
// first.
void MJLogicSys::SutehaiEntry(int hai, int ack) {
    const int kind = Kind(hai);
    if (kind == 0) return;
    for (int& entry : SUTE) {
        if (entry == 0) {
            // The mask keeps the kind and the 0x8000 flag: a red 5p (0x8015) with ack 0x4000 is
            // stored as 0xC015.
            entry = ack + (hai & 0x803F);
            return;
        }
        if (Kind(entry) == kind) return;
    }
}

// Compares whole codes, so hand and tile must carry the same flags. It clears one copy and leaves
// a gap that the caller has to pack.
bool MJLogicSys::cut_hai(TehaiArray& array_tehai, int hai) {
    for (int& code : array_tehai) {
        if (code == hai) {
            code = 0;
            return true;
        }
    }
    return false;
}

// Fills SUTE in order of preference: riichi tile, other tiles that leave the hand ready, the
// evaluation's pick, then the groups from last to first. The fold search may replace the first
// candidate. A win, or the drawn tile in riichi, returns before any of this.
int MJLogicSys::TebanThink(Think& IN_think_buf, const MJLogicYaku& IN_yaku_data,
                           const TehaiArray& IN_array_tehai, const FuroHaiArray& IN_array_furo_hai,
                           const FuroTypeArray& IN_array_furo_type, const WampaiArray& IN_array_wampai,
                           YakuListArray& IN_yaku_list, const MJLogicRule& IN_rule) {
    for (Eval& e : HYOKA_BUFF) e.Clear();
    AmpaiSearch(IN_think_buf, IN_yaku_data);
    SUTE.Fill(0);
    HAI_COLOR_COUNT.Fill(0);
    // GetOriLevel reads this at the end. It falls to 0 for a ready hand or a riichi candidate, and
    // an early cut sets 1 even after a 0.
    THINK_TYPE = 2;

    for (int code : IN_array_tehai) {
        if (code != 0) ++HAI_COLOR_COUNT[(code >> 4) & 3];
    }
    for (int g = 0; g < 4; ++g) {
        for (int p = 0; p < 4; ++p) {
            const int code = IN_array_furo_hai[g * 5 + p];
            if (code != 0) ++HAI_COLOR_COUNT[(code >> 4) & 3];
        }
    }
    SOME = false;
    for (int suit = 0; suit < 4; ++suit) {
        if (HAI_COLOR_COUNT[suit] > STATUS_SOME[WHO]) {
            SOME = true;
            SOME_COLOR = suit * 16;
            break;
        }
    }

    // A ready hand: win on the draw, or in riichi throw (or kan) the drawn tile.
    if (AGARI_HAI[WHO][0] != 0) {
        THINK_TYPE = 0;
        int x = 0;
        // The last filled slot holds the drawn tile.
        for (int slot = LEN_TEHAI - 1; slot >= 0 && x == 0; --slot) x = IN_array_tehai[slot];
        for (int wait : AGARI_HAI[WHO]) {
            if (wait == 0) break;
            if (Kind(wait) != Kind(x)) continue;
            // In riichi the win needs no check, as riichi is itself a yaku. Otherwise a refused
            // win falls through to the discard search.
            if (IN_yaku_data.REACH != 0 ||
                If_agari(IN_yaku_data, IN_array_tehai, IN_array_furo_hai, IN_array_furo_type, IN_array_wampai,
                         IN_yaku_list, IN_rule) != 0) {
                return TK_TSUMO;
            }
        }
        if (IN_yaku_data.REACH != 0) {
            return search_sutehai_index(IN_yaku_data, IN_array_tehai, IN_array_furo_hai, IN_array_furo_type,
                                        IN_array_wampai, IN_yaku_list, Kind(x));
        }
    }

    // Riichi candidates: the best wait by han (less for a wait the seat has discarded) and live tiles.
    int best = 0, a = REACH_HAI[WHO][0], bestWait = 0, bestNum = 0, bestZan = 0;
    TehaiArray bestHand{};
    for (int c : REACH_HAI[WHO]) {
        if (c == 0) break;
        THINK_TYPE = 0;
        if (SOME) {
            bool offSuit = false;
            for (int code : IN_array_tehai) offSuit |= code != 0 && (code & 0x30) != SOME_COLOR;
            // The test does not depend on c, so one tile outside the flush colour ends the whole
            // search. best stays 0 and If_Reach refuses, but the tiles are still entered below
            // without riichi.
            if (offSuit) break;
        }
        TehaiArray h{};
        // The flags are stripped because cut_hai needs an exact match.
        for (int i = 0; i < LEN_TEHAI; ++i) h[i] = Kind(IN_array_tehai[i]);
        cut_hai(h, Kind(c));
        pack(h);
        HaiList16 waits{};
        if (CalcTempai(h, waits, IN_array_furo_hai, false) == 0) continue;
        int z = 0, n = 0;
        for (int w : waits) {
            if (w == 0) break;
            z += HAI_COUNT[WHO][Kind(w)];
            ++n;
        }
        for (int w : waits) {
            if (w == 0) break;
            // Each wait is valued on a copy, so the trial RON and REACH do not leak into the
            // seat's record. A closed hand is valued with riichi included.
            MJLogicYaku yaku = IN_yaku_data;
            yaku.RON = w;
            if (yaku.F_COUNT == 0) yaku.REACH = 1;
            int v = GetAgariYaku(yaku, h, IN_array_furo_hai, IN_array_furo_type, IN_array_wampai,
                                 IN_yaku_list, IN_rule) &
                    0xFF00;
            for (int s : SUTEHAI[WHO]) {
                if (s == 0) break;
                // Each own discard of the waiting kind costs two han, with a floor of 0: three han
                // (768) becomes 256, and with five live tiles v is 261.
                if (Kind(s) == Kind(w)) v = v < 768 ? 0 : v - 512;
            }
            v |= z;
            if (v > best) {
                best = v;
                bestWait = w;
                bestHand = h;
                bestHand[13] = w;
                bestNum = n;
                bestZan = z;
                a = c;
            }
        }
    }
    if (REACH_HAI[WHO][0] != 0) {
        if (IN_yaku_data.REST < 5) {
            // With fewer than five tiles left the hand is kept ready but riichi is not declared.
            SutehaiEntry(a, 0);
        } else if (If_Reach(IN_yaku_data, bestHand, IN_array_furo_hai, IN_array_furo_type, IN_array_wampai,
                            IN_yaku_list, IN_rule, bestNum, bestZan, best, bestWait) != 0) {
            SutehaiEntry(a, 0x4000);
        }
        // The tile entered above keeps its place and its flag; the others follow as plain
        // discards.
        for (int c : REACH_HAI[WHO]) {
            if (c == 0) break;
            SutehaiEntry(c, 0);
        }
    }

    // Hand evaluation: the strongest decomposition, its groups and their values.
    const int side = mentsu_bunkai(IN_array_tehai);
    int chosen = 0, chosenValue = 0;
    for (int e = 0; e < 16; ++e) {
        if (BUNKAI_WORK[side][e][0] == 0) break;
        const int v = hai_hyoka(IN_yaku_data, IN_array_tehai, IN_array_wampai, IN_think_buf,
                                BUNKAI_WORK[side][e], false);
        // Equal values go to the later decomposition.
        if (v >= chosenValue) {
            chosen = e;
            chosenValue = v;
        }
    }
    const TehaiArray decomposition = BUNKAI_WORK[side][chosen];
    // Each evaluation overwrites HYOKA_BUFF, so the chosen decomposition is evaluated once more to
    // leave its groups there for the code below, this time with the last argument true.
    hai_hyoka(IN_yaku_data, IN_array_tehai, IN_array_wampai, IN_think_buf, decomposition, true);
    // FuroThink reads this group when another seat discards, so its calls rest on the last turn
    // evaluated here.
    for (int i = 0; i < 3; ++i) IN_think_buf.ORDER[i] = HYOKA_BUFF[0].HAI[i];

    int f = sakigiri(IN_yaku_data, IN_array_wampai, IN_think_buf, decomposition);
    if (f != 0) {
        THINK_TYPE = 1;
    } else {
        int weakest = 0, lowest = 32767;
        for (int e = 0; e < 16 && HYOKA_BUFF[e].SCORE != 0; ++e) {
            // Among equal scores the later group counts as the weakest.
            if (HYOKA_BUFF[e].SCORE <= lowest) {
                lowest = HYOKA_BUFF[e].SCORE;
                weakest = e;
            }
        }
        int choice = 0;
        for (int tile : HYOKA_BUFF[weakest].HAI) {
            if (tile == 0) break;
            // An honour in the weakest group goes at once. Otherwise the lowest weight does:
            // without dora, 3 and 4 weigh 5 and 7, so the 3 is thrown.
            if (MahjongConst::IsJihai(tile)) {
                choice = tile;
                break;
            }
            const int weight = kNumWeight[tile & 0x0F] + 4 * dora_count(IN_yaku_data, IN_array_wampai, tile);
            if (weight <= kNumWeight[choice & 0x0F]) choice = tile;
        }
        f = choice;
    }

    // Per hand slot, the group holding its tile.
    mentsu_id[WHO].Fill(0);
    mentsu_score[WHO].Fill(0);
    for (const Eval& e : HYOKA_BUFF) {
        for (int tile : e.HAI) {
            if (tile == 0) break;
            for (int slot = LEN_TEHAI - 1; slot >= 0; --slot) {
                const int code = IN_array_tehai[slot];
                // Groups are matched by kind, so all copies of a tile take the first group that
                // holds it, even if a later group uses one of them.
                if (code != 0 && mentsu_id[WHO][slot] == 0 && Kind(code) == Kind(tile)) {
                    mentsu_id[WHO][slot] = e.MTYPE;
                    mentsu_score[WHO][slot] = e.SCORE;
                }
            }
        }
    }

    if (f != 0) SutehaiEntry(f, 0);
    for (int e = 15; e >= 0; --e) {
        if (HYOKA_BUFF[e].SCORE == 0) continue;
        for (int tile : HYOKA_BUFF[e].HAI) {
            if (tile != 0 && tile != f) SutehaiEntry(tile, 0);
        }
    }

    // GetOriLevel runs first and also stores ori_level and ori_reason. A fold result taken from
    // SUTE may still carry the riichi flag.
    const int fold = OriHaiSearch(IN_yaku_data, IN_array_tehai, GetOriLevel(IN_yaku_data));
    if (fold != 0) {
        return Answer(IN_yaku_data, IN_array_tehai, IN_array_furo_hai, IN_array_furo_type, IN_array_wampai,
                      IN_yaku_list, fold);
    }
    return Answer(IN_yaku_data, IN_array_tehai, IN_array_furo_hai, IN_array_furo_type, IN_array_wampai,
                  IN_yaku_list, SUTE[0]);
}

// Matches by kind and uses each slot once, so three equal tiles need three slots. A zero ends the
// search list, and a list that starts with zero is not found.
bool MJLogicSys::HaiFound(const MJArray<int, 4>& IN_array_search, const TehaiArray& IN_array_tehai) {
    if (IN_array_search[0] == 0) return false;
    bool used[LEN_TEHAI] = {};
    for (int want : IN_array_search) {
        if (want == 0) break;
        bool found = false;
        for (int slot = 0; slot < LEN_TEHAI && !found; ++slot) {
            if (!used[slot] && IN_array_tehai[slot] != 0 && Kind(IN_array_tehai[slot]) == Kind(want)) {
                used[slot] = true;
                found = true;
            }
        }
        if (!found) return false;
    }
    return true;
}

// The checks run from the most binding down: ron, the empty wall, kan or a pon of honours, the
// flush filter, then calls that complete the group in ORDER. Returns 0 to pass, otherwise a tile
// plus its TK_ code.
int MJLogicSys::FuroThink(Think& IN_think_buf, const MJLogicYaku& IN_yaku_data,
                          const TehaiArray& IN_array_tehai, const FuroHaiArray& IN_array_furo_hai,
                          const FuroTypeArray& IN_array_furo_type, const WampaiArray& IN_array_wampai,
                          YakuListArray& IN_yaku_list, const MJLogicRule& IN_rule) {
    const int a = Kind(IN_yaku_data.RON);
    const int o0 = IN_think_buf.ORDER[0], o1 = IN_think_buf.ORDER[1], o2 = IN_think_buf.ORDER[2];
    if (AGARI_HAI[WHO][0] != 0) {
        for (int wait : AGARI_HAI[WHO]) {
            if (wait == 0) break;
            if (Kind(wait) != a) continue;
            if (IN_yaku_data.REACH != 0 ||
                If_agari(IN_yaku_data, IN_array_tehai, IN_array_furo_hai, IN_array_furo_type, IN_array_wampai,
                         IN_yaku_list, IN_rule) != 0) {
                return TK_RON;
            }
        }
        // A ready hand never opens for a call, even when its win was refused.
        return 0;
    }
    // This stands after the ron check because the last discard can still be won.
    if (IN_yaku_data.REST == 0) return 0;
    const bool three = HaiFound({{a, a, a, 0}}, IN_array_tehai);
    const bool two = !three && HaiFound({{a, a, 0, 0}}, IN_array_tehai);
    if (three) {
        if (IN_yaku_data.F_COUNT >= 1) return a + TK_MINKAN;
    } else if (two) {
        const int ownWind = HAI_TON + (WHO + member_num - OYA) % member_num;
        const bool value = (a >= HAI_HAKU && a <= HAI_CHUN) || a == HAI_TON + BA || a == ownWind;
        // HAI_COUNT 0 means no further copy is to be expected, so the pair is called even by a
        // seat whose type would otherwise wait.
        if (value && (STATUS_TYPE[WHO] < 2 || HAI_COUNT[WHO][a] == 0)) return a + TK_PON;
    }
    if (IN_yaku_data.REST > 16) {
        // The discard itself is not counted, only the hand and its melds. Once REST is 16 or less
        // this filter no longer applies.
        int count = 0;
        for (int code : IN_array_tehai) count += code != 0 && (code & 0x30) == (a & 0x30);
        for (int g = 0; g < 4; ++g) {
            for (int p = 0; p < 4; ++p) {
                const int code = IN_array_furo_hai[g * 5 + p];
                count += code != 0 && (code & 0x30) == (a & 0x30);
            }
        }
        // Early calls only towards a flush in the discard's suit.
        if (count < STATUS_SOME[WHO]) return 0;
    }
    if (IN_rule.RULE_KUITAN == 0) {
        for (int o : {o0, o1, o2}) {
            if ((o & 0x0F) == 1 || (o & 0x0F) == 9) return 0;
        }
    }
    // A pon on the strongest group (an open kan with three held was proposed above).
    if (two && ((o0 == o1 && o1 == a) || (o1 == a && a == o2))) return a + TK_PON;
    if (a > 48) return 0;
    // HaiFound is needed because ORDER dates from the seat's turn and one of its tiles may have
    // been thrown since. The code names the lower held tile: 3 and 4 taking a 5 return 3, and 4
    // and 5 taking a 3 return 4.
    if (o1 != 0 && o0 == o1 - 1 && HaiFound({{o0, o1, 0, 0}}, IN_array_tehai)) {
        if (o0 == a + 1 || o1 == a - 1) return o0 + TK_CHI;
    }
    if (o2 != 0 && o1 == o2 - 1 && HaiFound({{o1, o2, 0, 0}}, IN_array_tehai)) {
        if (o1 == a + 1) return (a + 1) + TK_CHI;
        if (o2 == a - 1) return o1 + TK_CHI;
    }
    // A gap of two is filled only by its middle tile: 4 and 6 take a 5, and the code names the 4.
    if (o1 != 0 && o0 == o1 - 2 && HaiFound({{o0, o1, 0, 0}}, IN_array_tehai)) {
        if (o0 == a - 1) return (a - 1) + TK_CHI;
    }
    if (o2 != 0 && o1 == o2 - 2 && HaiFound({{o1, o2, 0, 0}}, IN_array_tehai))
        return o1 == a - 1 ? o1 + TK_CHI : 0;
    return 0;
}

}  // namespace morvane::mahjong
