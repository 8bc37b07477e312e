#pragma once

#include <vector>

#include "mahjong/rules/MJArray.h"

namespace morvane::mahjong {

// One discard that leaves a seat's hand ready, with the waits after it.
class TempaiPattern {
public:
    // haiId is read from the seat's hand slot; the waits are copied up to the first 0 (at most 16).
    TempaiPattern(int haiIndex, int who, const HaiList16& arrayAgariHai);

    int who = -1;
    int haiIndex = -1;
    int haiId = 0;
    std::vector<int> agariHaiList;
};

}  // namespace morvane::mahjong
