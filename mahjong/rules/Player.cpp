/*
 * Answers questions about one seat by reading the engine's static arrays at the seat's index, and
 * lists the chi, kan and ready-hand options open to it. Waits are the shared step: ComputeWaits
 * rewrites the seat's AGARI_HAI row and Waits reads it back, so a method has to compute before it
 * reads, and const queries still write engine state. Tiles are compared by Kind where flags and
 * red fives must not matter and by full code where they must. The options name hand slots, so they
 * hold only until the hand is sorted or changed.
 */
#include "mahjong/rules/Player.h"

#include <cstdlib>

#include "mahjong/rules/CardMemberLookup.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/TableHelpers.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;
constexpr auto Kind = MahjongConst::Kind;

}  // namespace

// --- identity, score and rank ---

void Player::Init(int index_, SeatActions* inputManager_) {
    if (!IsSeat(index_)) {
        RefuseIndex(index_, 4);
        return;
    }
    // Set before set_ranking below, which writes STATUS_RANK at this index.
    index = index_;
    inputManager = inputManager_;
    reachHaiIndex = -1;
    junme = 0;
    rankingLast = index;
    set_ranking(index);
}

void Player::ClearForTaikyoku() {
    // Keeps the rank the seat enters the new hand with, for comparison after the scores move.
    rankingLast = ranking();
    nukidoraCount = 0;
    paoDaisangen = false;
    paoDaisushi = false;
    furitenDoujun = false;
    furitenReach = false;
    ankanCount = 0;
    kanCount = 0;
    syanten_last = 0;
    syanten_cur = 0;
    reachHaiIndex = -1;
    junme = 0;
    time_long = C::TIME_LONG;
    time_short = C::TIME_SHORT;
    forceKokushi = 0;
    ClearThinkersForTaikyoku();
}

bool Player::SeatOk() const {
    return IsSeat(index) || RefuseIndex(index, 4);
}

int Player::Points() const {
    return S::STATUS_SCORE[index];
}
void Player::SetPoints(int value) {
    S::STATUS_SCORE[index] = value;
}
int Player::ranking() const {
    return S::STATUS_RANK[index];
}
void Player::set_ranking(int rank) {
    S::STATUS_RANK[index] = static_cast<uint8_t>(rank);
}

// 0 gives NORMAL, 1 to 100000000 give HONNIN, and 100000001 and above give GEININ.
Player::USERTYPE Player::UserType() const {
    if (userType == 0) return NORMAL;
    return userType < 100000001 ? HONNIN : GEININ;
}

bool Player::isTeban() const {
    return S::WHO == index;
}
bool Player::IsOya() const {
    return S::OYA == index;
}

// --- hand queries ---

int Player::tehaiCount() const {
    int n = 0;
    for (int code : S::TEHAI[index]) n += code != 0;
    return n;
}

int Player::HaiCount(int haiId) const {
    int n = 0;
    for (int code : S::TEHAI[index]) n += code != 0 && Kind(code) == Kind(haiId);
    return n;
}

// Counts by kind over the hand, the melds and the tile won on by ron: a pon of three plus a
// matching RON gives 4.
int Player::haiCountContainsNaki(int haiId) const {
    int n = HaiCount(haiId);
    for (int code : S::FURO_HAI[index]) n += code != 0 && Kind(code) == Kind(haiId);
    const int ron = S::YAKU_DATA[index].RON;
    if (ron != 0 && Kind(ron) == Kind(haiId)) ++n;
    return n;
}

bool Player::HasHai(int haiId) const {
    const int number = haiId & 0x0F;
    // Codes such as 10, one past the 9 of manzu, are no tile and are turned away before the hand
    // is searched.
    if (number < 1 || number > 9) return false;
    return HaiCount(haiId) > 0;
}

int Player::IndexOfHai(int haiId) const {
    if (haiId == 0) return -1;
    for (int i = 0; i < S::LEN_TEHAI; ++i) {
        if (S::TEHAI[index][i] == haiId) return i;
    }
    return -1;
}

// Prefers the exact code, then takes the last slot of the same kind. Searching from the end
// reaches the drawn tile in slot 13 first.
int Player::haiIndex(int haiId) const {
    const int exact = IndexOfHai(haiId);
    if (exact >= 0 || haiId == 0) return exact;
    for (int i = S::LEN_TEHAI - 1; i >= 0; --i) {
        const int code = S::TEHAI[index][i];
        if (code != 0 && Kind(code) == Kind(haiId)) return i;
    }
    return -1;
}

int Player::FuroType(int furoIndex) const {
    return S::FURO_TYPE[index][furoIndex];
}

// F_COUNT holds open melds only, so closed kans are added from the seat's own counter.
int Player::FuroCount() const {
    return S::YAKU_DATA[index].F_COUNT + ankanCount;
}

// A meld group is five positions wide and counts as taken once its first position is nonzero; the
// result is a group start such as 0 or 5, or -1 when all are taken.
int Player::NextFuroHaiIndex() const {
    for (int g = 0; g < S::LEN_FURO_HAI; g += 5) {
        if (S::FURO_HAI[index][g] == 0) return g;
    }
    return -1;
}

int Player::NextSutehaiIndex() const {
    for (int i = 0; i < S::LEN_SUTEHAI; ++i) {
        if (S::SUTEHAI[index][i] == 0) return i;
    }
    return -1;
}

int Player::NakiPosition(int who) {
    if (!IsSeat(who)) return RefuseIndex(who, 4);
    FuroHaiArray& furo = S::FURO_HAI[who];
    for (int g = 0; g < S::LEN_FURO_HAI; g += 5) {
        if (furo[g] != 0) continue;
        // A three-tile meld does not fill the whole group, so old contents are wiped here;
        // position 0 is already 0.
        for (int p = 1; p <= 4; ++p) furo[g + p] = 0;
        return g;
    }
    return 0;
}

bool Player::IsFuroHai(int haiId) const {
    for (int code : S::FURO_HAI[index]) {
        if (Kind(code) == Kind(haiId)) return true;
    }
    return false;
}

bool Player::IsSutehai(int haiId) const {
    for (int code : S::SUTEHAI[index]) {
        if (code != 0 && Kind(code) == Kind(haiId)) return true;
    }
    return false;
}

// A closed kan keeps the hand closed. Unused groups pass as well because ANKAN is 0, so a group's
// type must be 0 while it is empty.
bool Player::IsMenzen() const {
    for (int type : S::FURO_TYPE[index]) {
        if (type != C::ANKAN) return false;
    }
    return true;
}

bool Player::IsInReach() const {
    return S::YAKU_DATA[index].REACH != 0;
}

int Player::ComputeWaits() const {
    return S::SeatWaits(index, S::AGARI_HAI[index]);
}

const HaiList16& Player::Waits() const {
    return S::AGARI_HAI[index];
}

bool Player::IsTempai() const {
    return ComputeWaits() > 0;
}

bool Player::isAgarihai(int haiId) const {
    const int savedWho = S::WHO;
    // The wait calculation runs with WHO set to this seat, and WHO is put back at once so that the
    // turn does not move.
    S::WHO = index;
    ComputeWaits();
    S::WHO = savedWho;
    for (int wait : Waits()) {
        if (wait == 0) break;
        if (wait == Kind(haiId)) return true;
    }
    return false;
}

int Player::CountAgariHai() const {
    TehaiArray& tehai = S::TEHAI[index];
    const int drawn = tehai[13];
    // tehai refers to the live hand, so the drawn tile is taken out for the count and must be put
    // back before returning.
    tehai[13] = 0;
    const int n = ComputeWaits();
    tehai[13] = drawn;
    return n;
}

// Either furiten flag settles it. Otherwise one wait found among the seat's own discards is
// enough, including a discard another seat has called, since the comparison ignores flags.
bool Player::IsFuriten() const {
    if (furitenReach || furitenDoujun) return true;
    ComputeWaits();
    for (int wait : Waits()) {
        if (wait == 0) break;
        if (IsSutehai(wait)) return true;
    }
    return false;
}

// Walks the discard row up to its first empty slot. One called tile or one that is not a terminal
// or honour fails it, and so does a row of fewer than ten.
bool Player::isNagashiMangan() const {
    int walked = 0;
    for (int code : S::SUTEHAI[index]) {
        if (code == 0) break;
        if ((code & C::NAKARE_BIT) != 0 || !IsYaochu(code)) return false;
        ++walked;
    }
    return walked == S::LEN_SUTEHAI || walked >= 10;
}

// Seat wind counted from the dealer, 0 to 3. Adding 4 keeps the remainder from going negative:
// seat 0 with dealer 3 gives (0 - 3 + 4) % 4 = 1.
int Player::kaze() const {
    return (index - FieldData::Current().lastOya + 4) % 4;
}

bool Player::CheckCanChi(int sutehaiId, int tehaiIndex1, int tehaiIndex2) const {
    if (!TehaiArray::InRange(tehaiIndex1) || !TehaiArray::InRange(tehaiIndex2)) {
        return RefuseIndex(TehaiArray::InRange(tehaiIndex1) ? tehaiIndex2 : tehaiIndex1, S::LEN_TEHAI);
    }
    if (C::IsJihai(sutehaiId)) return false;
    const int a = S::TEHAI[index][tehaiIndex1];
    const int b = S::TEHAI[index][tehaiIndex2];
    if ((a & 0x30) != (sutehaiId & 0x30) || (b & 0x30) != (sutehaiId & 0x30) || a == 0 || b == 0)
        return false;
    const int n = sutehaiId & 0x0F, na = a & 0x0F, nb = b & 0x0F;
    // The distances accept the called tile in the middle or at either end of a run. For a 4 with 3
    // and 5 they are 1, 1, 2; for a 3 with 4 and 5 they are 1, 2, 1. Two equal tiles give dab 0
    // and fail.
    const int dna = std::abs(n - na), dnb = std::abs(n - nb), dab = std::abs(na - nb);
    return (dna == 1 && dnb == 1 && dab == 2) || (dna == 1 && dnb == 2 && dab == 1) ||
           (dnb == 1 && dna == 2 && dab == 1);
}

// --- call and kan options ---

bool Player::IsUnique(const NakiPattern& pattern, const std::vector<NakiPattern>& array) const {
    const TehaiArray& tehai = S::TEHAI[index];
    for (const NakiPattern& other : array) {
        if (tehai[other.haiIndex1] == tehai[pattern.haiIndex1] &&
            tehai[other.haiIndex2] == tehai[pattern.haiIndex2]) {
            return false;
        }
    }
    return true;
}

// Tries each pair of slots i < j among 0-12 and expects the lower tile in the earlier slot, so the
// hand must be sorted. Slot 13 is not searched.
std::vector<NakiPattern> Player::CalcChiNakiPattern(int nakihaiId) const {
    std::vector<NakiPattern> list;
    const TehaiArray& tehai = S::TEHAI[index];
    const int t = Kind(nakihaiId);
    const int number = nakihaiId & 0x0F;
    for (int i = 0; i < 13; ++i) {
        if (tehai[i] == 0) continue;
        for (int j = i + 1; j < 13; ++j) {
            if (tehai[j] == 0) continue;
            const int p = Kind(tehai[i]), q = Kind(tehai[j]);
            NakiPattern pattern;
            if (p + 1 == q && p + 2 == t) {
                // A 3 completing 1-2 is an edge wait; below, a 7 completing 8-9 is the other one.
                pattern.type = number == 3 ? NakiPattern::CHI_PENCHAN : NakiPattern::CHI_RYANMEN;
            } else if (p + 1 == q && p == t + 1) {
                pattern.type = number == 7 ? NakiPattern::CHI_PENCHAN : NakiPattern::CHI_RYANMEN;
            } else if (p + 1 == t && p + 2 == q) {
                pattern.type = NakiPattern::CHI_KANCHAN;
            } else {
                continue;
            }
            pattern.haiIndex1 = i;
            pattern.haiIndex2 = j;
            pattern.haiId = nakihaiId;
            if (IsUnique(pattern, list)) list.push_back(pattern);
        }
    }
    // Ranking is left out when there is no choice to make.
    if (list.size() > 1) GuideChiPatterns(nakihaiId, list);
    return list;
}

std::vector<NakiPattern> Player::CalcAnkanNakiPattern() const {
    std::vector<NakiPattern> list;
    const TehaiArray& tehai = S::TEHAI[index];
    int count[64] = {};
    for (int code : tehai) ++count[Kind(code)];
    bool done[64] = {};
    for (int i = 0; i < S::LEN_TEHAI; ++i) {
        const int kind = Kind(tehai[i]);
        // An empty slot is no tile, however many there are.
        if (kind == 0 || done[kind] || count[kind] != 4) continue;
        done[kind] = true;
        // The fourth copy must not be confused with a kind already shown in a meld.
        if (IsFuroHai(kind)) continue;
        // In riichi a closed kan is offered only if it passes the wait comparison.
        if (IsInReach() && IsChangeAgariHaiByKan(kind)) continue;
        NakiPattern pattern;
        pattern.type = NakiPattern::ANKAN;
        int* slots[4] = {&pattern.haiIndex1, &pattern.haiIndex2, &pattern.haiIndex3, &pattern.haiIndex4};
        int n = 0;
        for (int j = 0; j < S::LEN_TEHAI && n < 4; ++j) {
            if (Kind(tehai[j]) == kind) *slots[n++] = j;
        }
        pattern.haiId = kind;
        list.push_back(pattern);
    }
    return list;
}

// Gives one option for each pon whose fourth tile is in hand, at the first matching slot. haiId
// keeps the full code, so a red five stays recognisable.
std::vector<NakiPattern> Player::CalcKakanNakiPattern() const {
    std::vector<NakiPattern> list;
    const TehaiArray& tehai = S::TEHAI[index];
    for (int g = 0; g < 4; ++g) {
        if (S::FURO_TYPE[index][g] != C::PON) continue;
        const int kind = Kind(S::FURO_HAI[index][g * 5]);
        for (int i = 0; i < S::LEN_TEHAI; ++i) {
            if (tehai[i] != 0 && Kind(tehai[i]) == kind) {
                NakiPattern pattern;
                pattern.type = NakiPattern::KAKAN;
                pattern.haiIndex1 = i;
                pattern.haiId = tehai[i];
                list.push_back(pattern);
                break;
            }
        }
    }
    return list;
}

// Works on copies: takes the kind out of the hand, places it as a meld in the first free group,
// and compares the number of waits with that of the hand without its drawn tile. 11123m 456p 789s
// 55z has three waits and keeps two after a kan of 1m, so the answer is true.
bool Player::IsChangeAgariHaiByKan(int haiId) const {
    TehaiArray tehai = S::TEHAI[index];
    for (int& code : tehai) {
        if (Kind(code) == Kind(haiId)) code = 0;
    }
    FuroHaiArray furo = S::FURO_HAI[index];
    for (int g = 0; g < S::LEN_FURO_HAI; g += 5) {
        if (furo[g] != 0) continue;
        for (int p = 0; p < 4; ++p) furo[g + p] = Kind(haiId);
        break;
    }
    HaiList16 waits{};
    const int afterKan = S::CalcTempai(tehai, waits, furo, false);
    return afterKan != CountAgariHai();
}

std::vector<TempaiPattern> Player::CalcTempaiPattern() const {
    std::vector<TempaiPattern> list;
    const TehaiArray& tehai = S::TEHAI[index];
    for (int i = 0; i < S::LEN_TEHAI; ++i) {
        TehaiArray after = tehai;
        // Moving the drawn tile into slot i leaves slots 0-12 as they would stand after discarding
        // slot i; for i = 13 nothing changes. Equal tiles in two slots each get their own entry.
        after[i] = tehai[13];
        HaiList16 waits{};
        if (S::CalcTempai(after, waits, S::FURO_HAI[index], false) > 0) list.emplace_back(i, index, waits);
    }
    return list;
}

}  // namespace morvane::mahjong
