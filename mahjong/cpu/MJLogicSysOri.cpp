// Riichi judgement and defence of the computer players: whether a ready closed hand riichis, the safe-tile
// lists against the other seats, the fold level and the folding tile.
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

constexpr auto Kind = MahjongConst::Kind;

using S = MJLogicSys;

// The two outer tiles next to a number n (2-8) whose copies are all or mostly visible.
constexpr int kWall[9][2] = {{0, 0}, {0, 0}, {1, 1}, {1, 2}, {2, 3}, {3, 7}, {7, 8}, {8, 9}, {9, 9}};

constexpr int kSuitBases[3] = {0x00, 0x10, 0x20};

// Position of seat j among the seats other than who, in seat order.
int Position(int j, int who) {
    // With who 1, seats 0, 2 and 3 become 0, 1 and 2. Seat who has no position of its own: passing
    // it gives -1 or another seat's index, so the loops below skip it first.
    return j < who ? j : j - 1;
}

// Enters the outer neighbours of each number whose hidden count equals count: with no 5p hidden,
// 3p and 7p. For 2 and 8 both table cells name the same tile, and OriEntry drops the second.
void Walls(const int hidden[64], int count, int16_t reason) {
    for (int base : kSuitBases) {
        for (int n = 2; n <= 8; ++n) {
            if (hidden[base + n] != count) continue;
            S::OriEntry(3, base + kWall[n][0], reason);
            S::OriEntry(3, base + kWall[n][1], reason);
        }
    }
}

void Suji(int kind, int16_t reason) {
    if (MahjongConst::IsJihai(kind) || kind == 0) return;
    const int n = kind & 0x0F;
    // Only 4, 5 and 6 have both partners inside 1 to 9, so 5m enters 2m and 8m while 3m or 7m
    // enters nothing.
    if (n < 4 || n > 6) return;
    S::OriEntry(3, kind - 3, reason);
    S::OriEntry(3, kind + 3, reason);
}

// Guest winds with the given hidden count, per other seat's list.
void GuestWinds(const int hidden[64], int count, int16_t reason) {
    // The + 4 keeps the seat distance from going negative: seat 1 with dealer 2 gives (1 - 2 + 4)
    // % 4 = 3, the fourth wind.
    const int own = S::HAI_TON + (S::WHO - S::OYA + 4) % 4;
    const int round = S::HAI_TON + S::BA;
    for (int j = 0; j < 4; ++j) {
        if (j == S::WHO) continue;
        for (int wind = S::HAI_TON; wind <= S::HAI_PEI; ++wind) {
            if (hidden[wind] == count && wind != own && wind != round) {
                S::OriEntry(static_cast<int16_t>(Position(j, S::WHO)), wind, reason);
            }
        }
    }
}

}  // namespace

// TebanThink passes the number of waiting kinds and their live copies; both are 0 when no wait
// scored, which is refused here. reach_reason is written only on acceptance, so a refusal leaves
// the earlier value.
uint8_t MJLogicSys::If_Reach(const MJLogicYaku& IN_yaku_data, const TehaiArray&, const FuroHaiArray&,
                             const FuroTypeArray&, const WampaiArray&, YakuListArray&, const MJLogicRule&,
                             int agari_hai_num, int agari_hai_zan, int, int) {
    if (agari_hai_zan < 1 || IN_yaku_data.F_COUNT != 0) return 0;
    if (STATUS_TYPE[WHO] > 4) return 0;
    // Every profile the seats use (the decision flow sets 0 before each turn) riichis on a wait of two
    // kinds or more.
    if (agari_hai_num < 2) return 0;
    reach_reason[WHO] = RR_ANYTIME;
    return 1;
}

// Target 0 to 2 is one seat's list, 3 all three of them, 4 the merged SAFETY_HAI; other values do
// nothing. A kind already listed is skipped, so the first reason wins and the order of calls is
// the ranking. A full list drops the tile silently.
void MJLogicSys::OriEntry(int16_t target, int hai, int reason) {
    const int kind = Kind(hai);
    auto add = [&](auto& list) {
        for (auto& entry : list) {
            if (entry[0] == 0) {
                entry[0] = hai;
                entry[1] = reason;
                return;
            }
            if (Kind(entry[0]) == kind) return;
        }
    };
    if (target == 3) {
        for (auto& list : ORI_HAI) add(list);
    } else if (target == 4) {
        add(SAFETY_HAI);
    } else if (target >= 0 && target <= 2) {
        add(ORI_HAI[target]);
    }
}

void MJLogicSys::AmpaiSearch(const Think& paramTHINK, const MJLogicYaku&) {
    const int tk = Kind(STATUS_TEDASHI[STATUS_TEDASHISHA]);
    // OriEntry appends after what is present, so entries left from an earlier search would outrank
    // the new ones.
    for (auto& list : ORI_HAI) {
        for (auto& entry : list) entry.Fill(0);
    }
    for (auto& entry : SAFETY_HAI) entry.Fill(0);

    int hidden[64];
    // The seat's own tiles are added back, so hidden counts what the table does not show:
    // HAI_COUNT 1 with two in hand gives 3.
    for (int k = 0; k < 64; ++k) hidden[k] = HAI_COUNT[WHO][k];
    for (int code : TEHAI[WHO]) {
        if (code != 0) ++hidden[Kind(code)];
    }
    auto honours = [&](int count, int16_t reason) {
        for (int h = HAI_TON; h <= HAI_CHUN; ++h) {
            if (count < 0 || hidden[h] == count) OriEntry(3, h, reason);
        }
    };
    // Discards of the seats known to be in riichi (danger) or with a recorded riichi position.
    auto riichiDiscards = [&](auto&& each) {
        for (int j = 0; j < 4; ++j) {
            if (j == WHO) continue;
            if (paramTHINK.DANGER[j] != 0) {
                for (int code : SUTEHAI[j]) {
                    if (code == 0) break;
                    each(j, Kind(code));
                }
            }
        }
        // STATUS_REACHPT counts from 1, with 0 for none, so a value of 5 starts at index 4. A seat
        // already walked above is walked again here; OriEntry ignores the repeats.
        for (int j = 0; j < 4; ++j) {
            if (j == WHO || STATUS_REACHPT[j] == 0) continue;
            for (int i = STATUS_REACHPT[j] - 1; i < LEN_SUTEHAI && SUTEHAI[j][i] != 0; ++i)
                each(j, Kind(SUTEHAI[j][i]));
        }
    };

    // From here the order of the calls is the order of safety; moving a line changes which tile is
    // thrown, not just its reason.
    honours(1, SR_3KIRE);
    if (tk != 0) OriEntry(3, tk, SR_LSTEDASHI);
    honours(2, SR_2KIRE);
    riichiDiscards(
        [](int j, int kind) { OriEntry(static_cast<int16_t>(Position(j, WHO)), kind, SR_RGENBUTSU); });
    Walls(hidden, 0, SR_4WALL);
    GuestWinds(hidden, 3, SR_OTA1);
    Suji(tk, SR_LSTEDASHI_S);
    riichiDiscards([](int, int kind) { Suji(kind, SR_RGENGUTSU_S); });
    GuestWinds(hidden, 4, SR_OTA0);
    honours(3, SR_JI1);
    Walls(hidden, 1, SR_3WALL);
    honours(-1, SR_JI);
    for (int j = 0; j < 4; ++j) {
        if (j == WHO || paramTHINK.DANGER[j] == 0) continue;
        // Takes the numbers on the outer side of the seat's last hand discard: a 3 adds 1 and 2, a
        // 7 adds 8 and 9. Without such a discard x is 0 and the range 1 to -1 is empty.
        const int x = Kind(STATUS_TEDASHI[j]);
        const int from = (x & 0x0F) < 5 ? (x & 0x30) | 1 : x + 1;
        const int to = (x & 0x0F) < 5 ? x - 1 : (x & 0x30) | 9;
        for (int code = from; code <= to; ++code) {
            OriEntry(static_cast<int16_t>(Position(j, WHO)), code, SR_RLS_TEDASHI_O);
        }
    }

    int dangerCount = 0, dangerSeat = -1;
    for (int j = 0; j < 4; ++j) {
        if (j != WHO && paramTHINK.DANGER[j] != 0) {
            ++dangerCount;
            dangerSeat = j;
        }
    }
    // With two seats in riichi no list is safe against both; with three, list 0 from its fifth entry.
    int list = -1, first = 0;
    if (dangerCount == 0) list = 0;
    if (dangerCount == 1) list = Position(dangerSeat, WHO);
    if (dangerCount == 3) {
        list = 0;
        first = 4;
    }
    // SAFETY_HAI stays empty here, and OriHaiSearch then returns 0 at every level.
    if (list < 0) return;
    for (int i = first; i < 35; ++i) {
        const auto& entry = ORI_HAI[list][i];
        if (entry[0] == 0) break;
        OriEntry(4, entry[0], entry[1]);
    }
}

// Picks one OriTbl cell: a covers think type, dealer and stage (0 to 17), then come riichi (18),
// wall (36) and rank (108), so the last column is 17 + 18 + 72 + 216 = 323. THINK_TYPE must be
// settled before the call.
int16_t MJLogicSys::GetOriLevel(const MJLogicYaku& paramYAKU) {
    const int stage = HanchanSwitch(paramYAKU);
    int a = THINK_TYPE + (WHO == OYA ? 3 : 0);
    int16_t reason = 1;
    if (stage == 7) {
        a += 12;
        reason = 37;
    } else if (stage >= 4 && stage <= 6) {
        a += 6;
        reason = 19;
    }
    int f = 0;
    for (int seat = 0; seat < 4; ++seat) f |= STATUS_REACHPT[seat] != 0;
    const int r = paramYAKU.REST >= 31 ? 0 : paramYAKU.REST < 5 ? 2 : 1;
    const int c = STATUS_RANK[WHO] == 0 ? 0 : STATUS_RANK[WHO] == 3 ? 2 : 1;
    // Each stage group owns 18 consecutive reasons, starting at 1, 19 or 37: stage 7 with a
    // riichi, REST below 5 and a middle rank gives 37 + 9 + 2 + 3 = 51.
    ori_reason[WHO] = static_cast<int16_t>(reason + 9 * f + r + 3 * c);
    const int row = STATUS_ORI[WHO] <= 2 ? STATUS_ORI[WHO] : 0;
    const uint8_t level = OriTbl[row][a + 18 * f + 36 * r + 108 * c];
    ori_level[WHO] = level;
    return level;
}

// Returns a SUTE entry with its flags, a bare kind from the hand, or 0 to keep the caller's own
// choice. safe_reason is filled for each slot whatever the level, 0 meaning the tile is not
// listed.
int MJLogicSys::OriHaiSearch(const MJLogicYaku&, const TehaiArray& IN_array_tehai, int level) {
    for (int s = 0; s < LEN_TEHAI; ++s) {
        int16_t reason = 0;
        const int kind = Kind(IN_array_tehai[s]);
        for (const auto& entry : SAFETY_HAI) {
            if (kind == 0 || entry[0] == 0) break;
            if (Kind(entry[0]) == kind) {
                reason = static_cast<int16_t>(entry[1]);
                break;
            }
        }
        safe_reason[WHO][s] = reason;
    }
    // A safe tile among the evaluation's own candidates, from the given list entry on.
    auto safeCandidate = [&](int from) {
        // The safety list is the outer loop, so the safest tile wins even when the evaluation
        // ranks another candidate higher.
        for (int i = from; i < 34 && SAFETY_HAI[i][0] != 0; ++i) {
            for (int c : SUTE) {
                if (Kind(c) == 0) break;
                if (Kind(c) == Kind(SAFETY_HAI[i][0])) return c;
            }
        }
        return 0;
    };
    if (level >= 1) {
        const int found = safeCandidate(level >= 3 ? 14 : 0);
        // Level 1 without a match goes on to the held tiles below; from level 2 the 0 is returned
        // and the evaluation's choice stands.
        if (found != 0 || level >= 2) return found;
    }
    for (const auto& entry : SAFETY_HAI) {
        if (entry[0] == 0) return 0;
        for (int code : IN_array_tehai) {
            if (code != 0 && Kind(code) == Kind(entry[0])) return Kind(entry[0]);
        }
    }
    return 0;
}

}  // namespace morvane::mahjong
