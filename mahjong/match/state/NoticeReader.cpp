/*
 * Guards the table against bad message values: once a check fails, ok_ stays false and later reads
 * give 0 without touching the buffer. The buffer's own failures are tracked apart, so Ok() and
 * Count() look at both.
 */
#include "mahjong/match/state/NoticeReader.h"

#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

bool NoticeReader::IsTileCode(int code) {
    // Stray bits, a negative code included, are refused first; after that a kind of 0x15 splits
    // into suit 1 and number 5.
    if ((code & ~(0x3F | MahjongConst::AKAHAI_BIT)) != 0) return false;
    const int kind = MahjongConst::Kind(code);
    const int number = kind & 0x0F;
    const bool suited = kind < MahjongConst::JIHAI && number >= 1 && number <= 9 && (kind >> 4) <= 2;
    const bool honour = kind >= MahjongConst::JIHAI_TON && kind <= MahjongConst::JIHAI_CHUN;
    if (!suited && !honour) return false;
    // Only a five of a suit comes red.
    return (code & MahjongConst::AKAHAI_BIT) == 0 || (suited && number == 5);
}

int NoticeReader::Tile(TileUse use) {
    const int code = Int();
    if (!ok_) return 0;
    if (IsTileCode(code)) return code;
    if (code == MahjongConst::UNKNOWN_HAI && use != TileUse::Exact) return code;
    if (code == 0 && use == TileUse::SlotOrHidden) return code;
    ok_ = false;
    return 0;
}

std::vector<int> NoticeReader::Seats() {
    const int n = Count(1, 1);
    std::vector<int> seats;
    for (int i = 0; i < n && ok_; ++i) seats.push_back(Seat());
    return seats;
}

int NoticeReader::Count(int width, int itemBytes) {
    const int n = width == 2 ? Short() : Byte();
    if (!ok_ || b_.Failed()) return 0;
    // Widened to 64 bits so that the product cannot overflow; with 20 bytes left, three 8-byte
    // items fail, as they need 24.
    if (n < 0 || static_cast<int64_t>(n) * itemBytes > b_.Remaining()) {
        ok_ = false;
        return 0;
    }
    return n;
}

int NoticeReader::Check(int v, int lo, int hi) {
    if (v < lo || v > hi) ok_ = false;
    // After an earlier failure this gives 0 even for a value in range.
    return ok_ ? v : 0;
}

}  // namespace morvane::mahjong
