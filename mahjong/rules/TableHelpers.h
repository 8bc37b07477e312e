#pragma once

#include "mahjong/rules/MJArray.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

// Whether a seat index names one of the four seats.
inline bool IsSeat(int who) {
    return who >= 0 && who < 4;
}

// Refuses an index a caller got wrong: it aborts in tests and reports false otherwise.
inline bool RefuseIndex(int index, int size) {
    MJIndexFault(index, size);
    return false;
}

// A terminal (1 or 9 of a suit) or an honour.
inline bool IsYaochu(int code) {
    const int number = code & 0x0F;
    return MahjongConst::IsJihai(code) || number == 1 || number == 9;
}

}  // namespace morvane::mahjong
