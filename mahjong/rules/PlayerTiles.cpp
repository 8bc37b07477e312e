// The changes of a seat's tiles: sorting, draws, discards, calls, kans and North extraction.

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/TableHelpers.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;
constexpr auto Kind = MahjongConst::Kind;

// 2 x kind, one less for a red five, so a red five sorts just before the plain five; empty slots first.
int SortKey(int code) {
    if (code == 0) return 0;
    // Doubling leaves an odd value free below each kind: kind 14 gives 28, its red copy 27 and
    // kind 13 gives 26.
    return 2 * Kind(code) - ((code & C::AKAHAI_BIT) != 0 ? 1 : 0);
}

// A stable sort of the first slots by SortKey (the order of the bubble passes the hand was once sorted
// with). The hand is sorted but for the drawn tile and a gap, so each tile moves at most a few places.
void StableSort(TehaiArray& tehai, int slots) {
    for (int i = 1; i < slots; ++i) {
        const int code = tehai[i], key = SortKey(code);
        int j = i;
        // The strict comparison stops at an equal key, so tiles with the same key keep their slot
        // order.
        for (; j > 0 && SortKey(tehai[j - 1]) > key; --j) tehai[j] = tehai[j - 1];
        tehai[j] = code;
    }
}

void ClearChankanFlags() {
    for (MJLogicYaku& yaku : S::YAKU_DATA) yaku.CHANKAN = false;
}

// Every seat other than `who` has now seen `count` more copies of the kind.
void OthersSee(int who, int kind, int count) {
    // The acting seat's own count stays as it is: the tiles come from its own hand, so they are
    // not new to it.
    for (int s = 0; s < 4; ++s) {
        if (s != who) S::HAI_COUNT[s][kind] -= count;
    }
}

// A kan shows all four copies, so the count is set to 0 for the four seats, the caller included,
// whatever each had seen before.
void AllSeeWhole(int kind) {
    for (int s = 0; s < 4; ++s) S::HAI_COUNT[s][kind] = 0;
}

// Moves the first hand tiles of the kind, in slot order, into the meld positions g .. g + width - 1
// other than the called tile's position.
void FillMeld(TehaiArray& tehai, FuroHaiArray& furo, int g, int called, int width, int kind) {
    // The called tile's position is stepped over: with called 1 and width 3 the hand tiles go to 0
    // and 2, with called 0 to 1 and 2. The hand must hold width - 1 tiles of the kind; with fewer,
    // the last positions keep their old content.
    int position = called == 0 ? 1 : 0;
    for (int i = 0; i < MJLogicSys::LEN_TEHAI && position < width; ++i) {
        if (tehai[i] == 0 || Kind(tehai[i]) != kind) continue;
        furo[g + position] = tehai[i];
        tehai[i] = 0;
        ++position;
        if (position == called) ++position;
    }
}

}  // namespace

// Closes each gap in slots 0-12 with the tile from the highest filled slot, so after a discard
// from the hand the drawn tile leaves slot 13 for the gap. Empty slots then sort to the front: a
// hand of 10 tiles ends up in slots 3-12. With slots 0-12 full, slot 13 is not touched.
void Player::SortTehai(TehaiArray& arrayTehai) {
    for (int i = 0; i < 13; ++i) {
        if (arrayTehai[i] != 0) continue;
        for (int j = 13; j > i; --j) {
            if (arrayTehai[j] == 0) continue;
            arrayTehai[i] = arrayTehai[j];
            arrayTehai[j] = 0;
            break;
        }
    }
    StableSort(arrayTehai, 13);
}

void Player::SortTehai() {
    if (SeatOk()) SortTehai(S::TEHAI[index]);
}

// A call brings no drawn tile, so all 14 slots are sorted together: 13 tiles less the two given to
// a run or triplet stand in slots 3-13, the highest one in slot 13.
void Player::SortTehaiNaki() {
    if (SeatOk()) StableSort(S::TEHAI[index], 14);
}

void Player::Tsumohai() {
    if (!SeatOk()) return;
    kuikae0 = 0;
    kuikae1 = 0;
    furitenDoujun = false;
    ++junme;
    FieldData& field = FieldData::Current();
    // The previous discard or kan tile can no longer be won on once the next seat draws, so the
    // claim state and its target are cleared together.
    field.chankanDat = C::CHANKAN_NONE;
    ClearChankanFlags();
    S::YAKU_DATA[index].RINSYAN = false;
    field.ronTargetHai = 0;
    S::WHO = index;
    S::TEHAI[index][13] = Yama::Instance().Tsumo(index);
    // The dealer's first tile in slot 13 comes with the deal, not through this method. The
    // dealer's first draw here therefore opens the second go-around, and ICHIJUN ends for every
    // seat.
    if (IsOya()) {
        for (MJLogicYaku& yaku : S::YAKU_DATA) yaku.ICHIJUN = false;
    }
}

void Player::RinsyanTsumohai() {
    if (!SeatOk()) return;
    // Minkan and Kakan leave ICHIJUN and IPPATSU alone, and Ankan clears just its own seat's
    // ICHIJUN; the flags of all seats end here, at the replacement draw.
    ClearIchijun();
    kuikae0 = 0;
    kuikae1 = 0;
    furitenDoujun = false;
    FieldData& field = FieldData::Current();
    // Kept before the reset, because the test below still has to tell a North extraction from a
    // kan.
    const int chankan = field.chankanDat;
    field.chankanDat = C::CHANKAN_NONE;
    ClearChankanFlags();
    field.ronTargetHai = 0;
    // Minkan returns without sorting, so its gaps are closed here. Done after the draw, the sort
    // would pull the new tile out of slot 13 into one of them.
    SortTehai();
    // The replacement for an extracted North does not count as a draw after a kan, so RINSYAN is
    // set for kans alone.
    if (chankan != C::CHANKAN_NUKIDORA) {
        S::WHO = index;
        S::YAKU_DATA[index].RINSYAN = true;
    }
    S::TEHAI[index][13] = Yama::Instance().WampaiTsumo(index);
}

bool Player::Sutehai(int sutehaiIndex) {
    if (!SeatOk()) return false;
    furitenDoujun = false;
    if (!TehaiArray::InRange(sutehaiIndex)) return RefuseIndex(sutehaiIndex, S::LEN_TEHAI);
    // Finds the free row before the hand is touched, so a refused discard loses no tile.
    const int row = NextSutehaiIndex();
    // A full discard row takes no further discard.
    if (row < 0) return RefuseIndex(S::LEN_SUTEHAI, S::LEN_SUTEHAI);
    TehaiArray& tehai = S::TEHAI[index];
    // A hand in reach is locked: whatever slot was asked for, the drawn tile goes.
    int slot = IsInReach() ? 13 : sutehaiIndex;
    // An empty slot falls back to the highest filled one; the discard fails only when the hand
    // holds no tile at all.
    if (tehai[slot] == 0) {
        slot = -1;
        for (int i = S::LEN_TEHAI - 1; i >= 0 && slot < 0; --i) {
            if (tehai[i] != 0) slot = i;
        }
        if (slot < 0) return false;
    }
    FieldData& field = FieldData::Current();
    MJLogicYaku& yaku = S::YAKU_DATA[index];
    int code = tehai[slot];
    // The dealer's first slot-13 tile was dealt, not drawn.
    const bool dealtFirst = IsOya() && yaku.ICHIJUN;
    if (slot == 13 && !field.sutehaiOnlyState && !dealtFirst) code |= C::TSUMOGIRI_BIT;
    // Cleared after the test above has read it, so the state covers a single discard.
    field.sutehaiOnlyState = false;
    S::SUTEHAI[index][row] = code;
    tehai[slot] = 0;
    field.lastSutehaiIndex = row;
    field.lastPlayerIndex = index;
    field.ronTargetHai = code;
    OthersSee(index, Kind(code), 1);
    yaku.CHANKAN = false;
    yaku.IPPATSU = false;
    yaku.RINSYAN = false;
    // The swap-call kinds bind just the discard that follows the call, so they end with it.
    kuikae0 = 0;
    kuikae1 = 0;
    SortTehai();
    return true;
}

bool Player::Reach(int haiIndex) {
    if (!SeatOk()) return false;
    // The row is read first, since Sutehai fills it and the next free row then moves on.
    const int row = NextSutehaiIndex();
    if (!Sutehai(haiIndex)) return false;
    reachHaiIndex = row;
    // Must follow Sutehai, which clears IPPATSU for the discarding seat.
    S::YAKU_DATA[index].IPPATSU = true;
    return true;
}

void Player::ClearIchijun() {
    for (MJLogicYaku& yaku : S::YAKU_DATA) {
        yaku.ICHIJUN = false;
        yaku.IPPATSU = false;
    }
}

bool Player::Chi(int sutehaiId, int tehaiIndex1, int tehaiIndex2, int sutehaiIndex, int indexFrom) {
    if (!SeatOk()) return false;
    // A run can be called only from the seat to the left, so seat 0 takes from seat 3, and honours
    // form no runs. This and the checks below come before the first write, so a refused call
    // changes nothing.
    if (indexFrom != (index + 3) % 4 || C::IsJihai(sutehaiId)) return false;
    if (!TehaiArray::InRange(tehaiIndex1)) return RefuseIndex(tehaiIndex1, S::LEN_TEHAI);
    if (!TehaiArray::InRange(tehaiIndex2)) return RefuseIndex(tehaiIndex2, S::LEN_TEHAI);
    if (!SutehaiArray::InRange(sutehaiIndex)) return RefuseIndex(sutehaiIndex, S::LEN_SUTEHAI);
    const int g = NextFuroHaiIndex();
    if (g < 0) return RefuseIndex(4, 4);
    ClearIchijun();
    ++junme;
    S::SUTEHAI[indexFrom][sutehaiIndex] |= C::NAKARE_BIT;
    TehaiArray& tehai = S::TEHAI[index];
    const int a = tehai[tehaiIndex1];
    const int b = tehai[tehaiIndex2];
    tehai[tehaiIndex1] = 0;
    tehai[tehaiIndex2] = 0;
    FuroHaiArray& furo = S::FURO_HAI[index];
    furo[g] = sutehaiId | C::NAKARE_BIT;
    furo[g + 1] = a;
    furo[g + 2] = b;
    // Each meld owns five positions, so g / 5 is its group number: g = 10 is group 2.
    S::FURO_TYPE[index][g / 5] = C::CHI;
    S::YAKU_DATA[index].F_COUNT++;
    // After a run taken at one end, the tile at the other end would swap the call back.
    if (Kind(a) + 1 == Kind(b)) {
        // Holding kinds 4 and 5, a call of 3 or of 6 marks both 3 and 6. The test expects the
        // lower tile at tehaiIndex1.
        kuikae0 = Kind(a) - 1;
        kuikae1 = Kind(a) + 2;
    } else {
        // A run closed in the middle or handed over in falling order marks the called kind alone:
        // 4 and 6 with a called 5 mark 5.
        kuikae0 = Kind(sutehaiId);
        kuikae1 = 0;
    }
    // The called tile was counted when it was discarded, so just the two hand tiles are new to the
    // other seats.
    for (int s = 0; s < 4; ++s) {
        if (s == index) continue;
        for (int kind : {Kind(a), Kind(b)}) {
            if (S::HAI_COUNT[s][kind] > 0) S::HAI_COUNT[s][kind]--;
        }
    }
    SortTehaiNaki();
    return true;
}

bool Player::Pon(int sutehaiId, int sutehaiIndex, int indexFrom) {
    if (!SeatOk()) return false;
    if (!IsSeat(indexFrom) || indexFrom == index) return RefuseIndex(indexFrom, 4);
    if (!SutehaiArray::InRange(sutehaiIndex)) return RefuseIndex(sutehaiIndex, S::LEN_SUTEHAI);
    const int g = NextFuroHaiIndex();
    if (g < 0) return RefuseIndex(4, 4);
    ClearIchijun();
    ++junme;
    S::SUTEHAI[indexFrom][sutehaiIndex] |= C::NAKARE_BIT;
    // 0 from the left seat, 1 from across, 2 from the right.
    const int called = 3 - (indexFrom - index + 4) % 4;
    FuroHaiArray& furo = S::FURO_HAI[index];
    furo[g + called] = sutehaiId | C::NAKARE_BIT;
    const int kind = Kind(sutehaiId);
    FillMeld(S::TEHAI[index], furo, g, called, 3, kind);
    S::FURO_TYPE[index][g / 5] = C::PON;
    S::YAKU_DATA[index].F_COUNT++;
    kuikae0 = kind;
    kuikae1 = 0;
    // Two, not three: Sutehai already counted the called copy for the others.
    OthersSee(index, kind, 2);
    SortTehaiNaki();
    return true;
}

bool Player::Minkan(int sutehaiId, int sutehaiIndex, int player) {
    if (!SeatOk()) return false;
    if (!IsSeat(player) || player == index) return RefuseIndex(player, 4);
    if (!SutehaiArray::InRange(sutehaiIndex)) return RefuseIndex(sutehaiIndex, S::LEN_SUTEHAI);
    const int g = NextFuroHaiIndex();
    if (g < 0) return RefuseIndex(4, 4);
    ++junme;
    S::SUTEHAI[player][sutehaiIndex] |= C::NAKARE_BIT;
    // 0 from the left seat, 1 from across, 3 from the right.
    int called = (index - player + 3) % 4;
    // For index 0 and player 1 the formula gives (0 - 1 + 3) % 4 = 2; a four-tile meld has its
    // right end at 3.
    if (called == 2) called = 3;
    FuroHaiArray& furo = S::FURO_HAI[index];
    furo[g + called] = sutehaiId | C::NAKARE_BIT;
    const int kind = Kind(sutehaiId);
    FillMeld(S::TEHAI[index], furo, g, called, 4, kind);
    S::FURO_TYPE[index][g / 5] = C::MINKAN;
    S::YAKU_DATA[index].F_COUNT++;
    AllSeeWhole(kind);
    FieldData::Current().totalKan++;
    ++kanCount;
    return true;
}

bool Player::Ankan(int haiId) {
    if (!SeatOk()) return false;
    const int g = NextFuroHaiIndex();
    if (g < 0) return RefuseIndex(4, 4);
    const int kind = Kind(haiId);
    TehaiArray& tehai = S::TEHAI[index];
    FuroHaiArray& furo = S::FURO_HAI[index];
    int position = 0;
    bool red = false;
    for (int i = 0; i < S::LEN_TEHAI && position < 4; ++i) {
        if (tehai[i] == 0 || Kind(tehai[i]) != kind) continue;
        red = red || (tehai[i] & C::AKAHAI_BIT) != 0;
        // The red bit is taken off here and put back at a fixed position below, so the shown meld
        // does not depend on the slot order.
        furo[g + position++] = tehai[i] & ~C::AKAHAI_BIT;
        tehai[i] = 0;
    }
    // The red five is shown in the second position of a closed kan.
    if (red) furo[g + 1] |= C::AKAHAI_BIT;
    // F_COUNT is not raised as it is in Chi, Pon and Minkan, because a closed kan does not open
    // the hand.
    S::FURO_TYPE[index][g / 5] = C::ANKAN;
    SortTehai();
    FieldData& field = FieldData::Current();
    field.chankanDat = C::CHANKAN_ANKAN;
    field.lastPlayerIndex = index;
    field.ronTargetHai = haiId;
    S::YAKU_DATA[index].ICHIJUN = false;
    AllSeeWhole(kind);
    field.totalKan++;
    ++ankanCount;
    ++kanCount;
    return true;
}

bool Player::Kakan(int haiId) {
    if (!SeatOk()) return false;
    const int kind = Kind(haiId);
    TehaiArray& tehai = S::TEHAI[index];
    int slot = -1;
    for (int i = 0; i < S::LEN_TEHAI && slot < 0; ++i) {
        if (tehai[i] != 0 && Kind(tehai[i]) == kind) slot = i;
    }
    int group = -1;
    for (int g = 0; g < 4 && group < 0; ++g) {
        if (S::FURO_HAI[index][g * 5] != 0 && Kind(S::FURO_HAI[index][g * 5]) == kind) group = g;
    }
    // Both searches finish before the first write, so a failed call leaves hand and melds as they
    // were.
    if (slot < 0 || group < 0) return false;
    const int kanHai = tehai[slot];
    // The drawn tile fills the gap. If the added tile is itself in slot 13, this copies it onto
    // itself and the next line removes it.
    tehai[slot] = tehai[13];
    tehai[13] = 0;
    S::FURO_TYPE[index][group] = C::MINKAN;
    // The added tile takes the fifth position, which Pon leaves free: group 2 starts at 10, so it
    // goes to 14.
    S::FURO_HAI[index][group * 5 + 4] = kanHai;
    SortTehai();
    FieldData& field = FieldData::Current();
    field.chankanDat = C::CHANKAN_KAKAN;
    field.lastPlayerIndex = index;
    field.ronTargetHai = kanHai;
    AllSeeWhole(kind);
    field.totalKan++;
    // F_COUNT stays as it is, since the Pon being extended was already counted.
    ++kanCount;
    return true;
}

bool Player::Nukidora() {
    if (!SeatOk()) return false;
    TehaiArray& tehai = S::TEHAI[index];
    int slot = -1;
    for (int i = 0; i < S::LEN_TEHAI && slot < 0; ++i) {
        if (Kind(tehai[i]) == C::JIHAI_PEI) slot = i;
    }
    if (slot < 0) return false;
    // Unlike the kans, which leave this to the replacement draw, an extraction ends ICHIJUN and
    // IPPATSU of all seats at once.
    ClearIchijun();
    tehai[slot] = 0;
    SortTehai();
    FieldData& field = FieldData::Current();
    field.lastPlayerIndex = index;
    field.ronTargetHai = C::JIHAI_PEI;
    // RinsyanTsumohai reads this value to draw the replacement without setting RINSYAN.
    field.chankanDat = C::CHANKAN_NUKIDORA;
    OthersSee(index, C::JIHAI_PEI, 1);
    ++nukidoraCount;
    return true;
}

}  // namespace morvane::mahjong
