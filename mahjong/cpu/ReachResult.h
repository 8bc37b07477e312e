#pragma once

namespace morvane::mahjong {

// The riichi thinker's answer: the tile to throw with riichi (0 for none), the best han among its waits
// and the unseen tiles of the waits (reduced when furiten).
class ReachResult {
public:
    ReachResult(int haiId_, int han_, int agariHaiCount_)
        : haiId(haiId_), han(han_), agariHaiCount(agariHaiCount_) {}

    int haiId;
    int han;
    int agariHaiCount;
};

}  // namespace morvane::mahjong
