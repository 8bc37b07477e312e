/*
 * Holds the rules engine's static tables and shared per-seat state, with the clears that reset
 * them and a few helpers on 14-slot hands. The two read-only tile tables are built at compile
 * time, and the second seeds the unseen-tile counts of each seat. The clears differ in reach: some
 * wipe one group of fields, clearBa keeps counters and scores, and ResetAll also restores the rule
 * record. Where two of them write the same field, the later call decides its value. The helpers
 * sort, compact, save and restore hands in place or in shared storage, without allocating.
 */
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

#include <initializer_list>

namespace morvane::mahjong {

namespace {

// Fills 3 * 9 suited kinds and 7 honours, exactly 34 entries: 1-9, 17-25, 33-41, then 49-55.
// Elements are written through v because operator[] is not constexpr.
constexpr MJArray<uint8_t, 34> MakeHaidat() {
    MJArray<uint8_t, 34> t{};
    int n = 0;
    for (int base : {0, 16, 32})
        for (int k = 1; k <= 9; ++k) t.v[n++] = static_cast<uint8_t>(base + k);
    for (int k = 49; k <= 55; ++k) t.v[n++] = static_cast<uint8_t>(k);
    return t;
}

// Indexed by kind, not by position in HAIDAT. The gaps between suits (10-16, 26-32, 42-48) and
// index 0 stay 0, so an empty slot never counts as a tile with copies left.
constexpr MJArray<uint8_t, 65> MakeStpad() {
    MJArray<uint8_t, 65> t{};
    for (uint8_t k : MakeHaidat().v) t.v[k] = 4;
    return t;
}

}  // namespace

const MJArray<uint8_t, 34> MJLogicSys::HAIDAT = MakeHaidat();
const MJArray<uint8_t, 65> MJLogicSys::hc_stpad = MakeStpad();

// Han of each yaku id, closed and open; 0 means the yaku does not count in that state.
const MJArray<MJArray<uint8_t, 2>, 45> MJLogicSys::yaku_han = {{
    {{0, 0}},   {{2, 0}},   {{1, 0}},   {{1, 0}},   {{1, 1}},   {{1, 1}},  {{1, 0}},   {{1, 1}},   {{1, 1}},
    {{1, 1}},   {{1, 0}},   {{1, 0}},   {{2, 1}},   {{2, 2}},   {{2, 1}},  {{2, 2}},   {{2, 2}},   {{2, 2}},
    {{2, 0}},   {{2, 2}},   {{3, 2}},   {{2, 2}},   {{2, 1}},   {{3, 2}},  {{3, 0}},   {{6, 5}},   {{2, 2}},
    {{1, 1}},   {{1, 1}},   {{0, 0}},   {{0, 0}},   {{8, 0}},   {{13, 0}}, {{13, 0}},  {{0, 0}},   {{13, 0}},
    {{13, 13}}, {{13, 13}}, {{26, 26}}, {{13, 13}}, {{13, 13}}, {{13, 0}}, {{13, 13}}, {{13, 13}}, {{13, 13}},
}};

MJArray<TehaiArray, 4> MJLogicSys::TEHAI{};
MJArray<SutehaiArray, 4> MJLogicSys::SUTEHAI{};
MJArray<FuroHaiArray, 4> MJLogicSys::FURO_HAI{};
MJArray<FuroTypeArray, 4> MJLogicSys::FURO_TYPE{};
MJArray<HaiList16, 4> MJLogicSys::AGARI_HAI{};
MJArray<HaiList16, 4> MJLogicSys::REACH_HAI{};
MJArray<HaiCountArray, 4> MJLogicSys::HAI_COUNT{};
MJArray<MJLogicYaku, 4> MJLogicSys::YAKU_DATA{};

int MJLogicSys::OYA = 0;
int MJLogicSys::BA = 0;
int MJLogicSys::KYOKU = 0;
int MJLogicSys::WHO = 0;
bool MJLogicSys::ronned = false;
int MJLogicSys::taku_ree = 0;
int MJLogicSys::honba = 0;
WampaiArray MJLogicSys::WAMPAI{};
YakuListArray MJLogicSys::YAKU_LIST{};
MJLogicRule MJLogicSys::MAH_RULE{};
int MJLogicSys::member_num = 4;

MJArray<int, 4> MJLogicSys::STATUS_SCORE{};
MJArray<uint8_t, 4> MJLogicSys::STATUS_RANK{};
MJArray<uint8_t, 4> MJLogicSys::STATUS_REACHPT{};
MJArray<uint8_t, 4> MJLogicSys::STATUS_ORI{};
MJArray<uint8_t, 4> MJLogicSys::STATUS_TYPE{};
MJArray<uint8_t, 4> MJLogicSys::STATUS_SOME{};
MJArray<int, 4> MJLogicSys::STATUS_TEDASHI{};
int MJLogicSys::STATUS_TEDASHISHA = 0;
MJArray<MJLogicSys::Think, 4> MJLogicSys::THINK_BUFF{};
MJArray<MJLogicSys::Eval, 16> MJLogicSys::HYOKA_BUFF{};
MJArray<uint8_t, 4> MJLogicSys::ori_level{};
MJArray<int16_t, 4> MJLogicSys::ori_reason{};
MJArray<int16_t, 4> MJLogicSys::reach_reason{};
MJArray<int16_t, 4> MJLogicSys::agari_reason{};
MJArray<MJArray<int16_t, 14>, 4> MJLogicSys::safe_reason{};
MJArray<MJArray<int, 14>, 4> MJLogicSys::mentsu_id{};
MJArray<MJArray<int, 14>, 4> MJLogicSys::mentsu_score{};
MJArray<MJArray<TehaiArray, 16>, 2> MJLogicSys::BUNKAI_WORK{};
TehaiArray MJLogicSys::SUTE{};
int16_t MJLogicSys::THINK_TYPE = 0;
MJArray<int, 4> MJLogicSys::HAI_COLOR_COUNT{};
int MJLogicSys::SOME_COLOR = 0;
bool MJLogicSys::SOME = false;
MJArray<MJArray<MJArray<int, 2>, 35>, 3> MJLogicSys::ORI_HAI{};
MJArray<MJArray<int, 2>, 34> MJLogicSys::SAFETY_HAI{};

int MJLogicSys::AGARIHAI = 0;
MJArray<int, MJLogicSys::M_STACK_Y * MJLogicSys::M_STACK_X> MJLogicSys::M_STACK{};
int MJLogicSys::MENTSU_SP = 0;
// Starts at -2, not 0: a 0 would read as a hand already counted and found to have no dora.
int MJLogicSys::HAND_DORA = MJLogicSys::kDoraPerReading;
MJArray<int, 56> MJLogicSys::HAI_STACK{};

namespace {

// Copies indices 0-63 only, as the table has one entry more than a count row. Kind 55, the
// highest, lies well inside.
void CopyStartCounts(HaiCountArray& counts) {
    for (int k = 0; k < 64; ++k) counts.v[k] = MJLogicSys::hc_stpad.v[k];
}

}  // namespace

// Leaves MAH_RULE, member_num and the reason arrays as they were. Scores do go to 0 through
// StatusClear, so starting points have to be set after this call.
void MJLogicSys::ClearForPlayGame() {
    OYA = BA = KYOKU = WHO = taku_ree = honba = 0;
    HYOKA_BUFF.Fill(Eval());
    THINK_BUFF.Fill(Think());
    YAKU_DATA.Fill(MJLogicYaku());
    BUNKAI_WORK = {};
    StatusClear();
    ThinkClear();
    ThinkFlagClear();
}

void MJLogicSys::StatusClear() {
    STATUS_TEDASHISHA = 0;
    for (int s = 0; s < 4; ++s) {
        STATUS_SCORE.v[s] = 0;
        STATUS_RANK.v[s] = 0;
        STATUS_REACHPT.v[s] = 0;
        STATUS_ORI.v[s] = 0;
        // ClearCpu sets this field to 3 and ResetAll to 0, so the order of the clears matters.
        STATUS_TYPE.v[s] = 2;
        STATUS_SOME.v[s] = 12;
        STATUS_TEDASHI.v[s] = 0;
    }
}

void MJLogicSys::ThinkClear() {
    for (Think& t : THINK_BUFF) t.Clear();
}

// Goes further than clearBa: it also zeroes the seat and round counters and clears each whole
// YAKU_DATA record.
void MJLogicSys::ThinkFlagClear() {
    taku_ree = honba = OYA = BA = KYOKU = WHO = 0;
    ronned = false;
    for (int s = 0; s < 4; ++s) {
        TEHAI.v[s].Fill(0);
        REACH_HAI.v[s].Fill(0);
        AGARI_HAI.v[s].Fill(0);
        SUTEHAI.v[s].Fill(0);
        FURO_HAI.v[s].Fill(0);
        FURO_TYPE.v[s].Fill(0);
        CopyStartCounts(HAI_COUNT.v[s]);
        YAKU_DATA.v[s].Clear();
    }
    WAMPAI.Fill(0);
    YAKU_LIST.Fill(0);
}

// Leaves OYA, BA, KYOKU, WHO, taku_ree, honba and the scores alone, so they carry over.
void MJLogicSys::clearBa() {
    ronned = false;
    WAMPAI.Fill(0);
    YAKU_LIST.Fill(0);
    for (int s = 0; s < 4; ++s) {
        TEHAI.v[s].Fill(0);
        SUTEHAI.v[s].Fill(0);
        FURO_HAI.v[s].Fill(0);
        FURO_TYPE.v[s].Fill(0);
        AGARI_HAI.v[s].Fill(0);
        REACH_HAI.v[s].Fill(0);
        CopyStartCounts(HAI_COUNT.v[s]);
        // Only REACH is reset here; the record's other fields keep their values until ClearPlayers
        // or another full clear.
        YAKU_DATA.v[s].REACH = 0;
    }
}

// Resets LEVEL and DANGER but keeps the ORDER tiles, which ThinkClear would wipe.
void MJLogicSys::ClearCpu() {
    for (int s = 0; s < 4; ++s) {
        STATUS_ORI.v[s] = 0;
        STATUS_TYPE.v[s] = 3;
        THINK_BUFF.v[s].LEVEL = 1;
        THINK_BUFF.v[s].DANGER.Fill(0);
    }
}

void MJLogicSys::ClearPlayers() {
    for (int s = 0; s < 4; ++s) {
        YAKU_DATA.v[s].Clear();
        // Must follow Clear(), so that the flag ends up true whatever Clear() leaves in it.
        YAKU_DATA.v[s].ICHIJUN = true;
        STATUS_TEDASHI.v[s] = 0;
        ori_level.v[s] = 5;
        ori_reason.v[s] = 0;
        reach_reason.v[s] = 0;
        agari_reason.v[s] = 0;
        mentsu_id.v[s].Fill(0);
        mentsu_score.v[s].Fill(0);
        safe_reason.v[s].Fill(0);
    }
    STATUS_TEDASHISHA = 0;
}

void MJLogicSys::ResetAll() {
    TEHAI = {};
    SUTEHAI = {};
    FURO_HAI = {};
    FURO_TYPE = {};
    AGARI_HAI = {};
    REACH_HAI = {};
    // Counts become 0 here, not 4. Run clearBa or ThinkFlagClear before anything reads them as
    // unseen tiles.
    HAI_COUNT = {};
    YAKU_DATA.Fill(MJLogicYaku());
    OYA = BA = KYOKU = WHO = taku_ree = honba = 0;
    ronned = false;
    WAMPAI = {};
    YAKU_LIST = {};
    MAH_RULE = MJLogicRule();
    member_num = 4;
    STATUS_SCORE = {};
    STATUS_RANK = {};
    STATUS_REACHPT = {};
    STATUS_ORI = {};
    STATUS_TYPE = {};
    STATUS_SOME = {};
    STATUS_TEDASHI = {};
    STATUS_TEDASHISHA = 0;
    THINK_BUFF.Fill(Think());
    HYOKA_BUFF.Fill(Eval());
    ori_level = {};
    ori_reason = {};
    reach_reason = {};
    agari_reason = {};
    safe_reason = {};
    mentsu_id = {};
    mentsu_score = {};
    BUNKAI_WORK = {};
    SUTE = {};
    THINK_TYPE = 0;
    HAI_COLOR_COUNT = {};
    SOME_COLOR = 0;
    SOME = false;
    ORI_HAI = {};
    SAFETY_HAI = {};
    AGARIHAI = 0;
    M_STACK = {};
    MENTSU_SP = 0;
    HAND_DORA = kDoraPerReading;
    HAI_STACK = {};
}

// Does not check len against the array; sort0 does that before calling.
void MJLogicSys::SortKinds(int* a, int len) {
    // Stable (equal kinds keep their order), empty slots last: the order of a bubble sort that swaps
    // only when the later kind is strictly smaller.
    auto key = [](int x) { return x == 0 ? 0x100 : MahjongConst::Kind(x); };
    for (int i = 1; i < len; ++i) {
        const int t = a[i];
        const int k = key(t);
        int j = i;
        // Insertion step: larger keys move one place right until t fits. The strict comparison
        // stops at an equal key, which keeps the sort stable. Kinds 17, empty, 3 become 3, 17,
        // empty.
        for (; j > 0 && key(a[j - 1]) > k; --j) a[j] = a[j - 1];
        a[j] = t;
    }
}

// Keeps the tiles in order and works in place, since n never passes i and no unread slot is
// overwritten. 5, 0, 7 becomes 5, 7, 0 and returns 2.
int MJLogicSys::pack(TehaiArray& IN_array_tehai) {
    int n = 0;
    for (int i = 0; i < 14; ++i)
        if (IN_array_tehai.v[i] != 0) IN_array_tehai.v[n++] = IN_array_tehai.v[i];
    // Without this, tiles already moved forward would remain in the tail as duplicates.
    for (int i = n; i < 14; ++i) IN_array_tehai.v[i] = 0;
    return n;
}

void MJLogicSys::yaku_buff_init(const MJLogicYaku&, YakuListArray& OUT_yaku_list) {
    OUT_yaku_list.Fill(0);
}

// Levels are fixed places, not a growing stack: level 2 occupies ints 28-41. A second push at the
// same level overwrites the first, so nested users need different levels.
bool MJLogicSys::hpush(const TehaiArray& inArrayTehai, int stack_level) {
    if (stack_level < 0 || stack_level > 2) return false;
    for (int i = 0; i < 14; ++i) HAI_STACK.v[stack_level * 14 + i] = inArrayTehai.v[i];
    return true;
}

// The saved hand is only read, so one push can serve several restores. On a refused level the
// output keeps its old contents.
bool MJLogicSys::hpop(TehaiArray& outArrayTehai, int stack_level) {
    if (stack_level < 0 || stack_level > 2) return false;
    for (int i = 0; i < 14; ++i) outArrayTehai.v[i] = HAI_STACK.v[stack_level * 14 + i];
    return true;
}

}  // namespace morvane::mahjong
