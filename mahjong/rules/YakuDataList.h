#pragma once

#include "mahjong/rules/YakuData.h"

namespace morvane::mahjong {

// The named yaku of one win, in a fixed buffer: an evaluation yields at most 16 rows plus renho, and a
// list rebuilt from a server notice is cut at the capacity.
class YakuDataList {
public:
    static constexpr int kCapacity = 24;

    // Only the rows added are written: a result's list is built once per evaluated hand.
    YakuDataList() {}

    // False (nothing added) when the list is full.
    bool Add(const YakuData& yaku) {
        if (count_ >= kCapacity) return false;
        items_[count_++] = yaku;
        return true;
    }
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Null for a position outside the list.
    const YakuData* At(int i) const { return i >= 0 && i < count_ ? &items_[i] : nullptr; }
    const YakuData* begin() const { return items_; }
    const YakuData* end() const { return items_ + count_; }
    void Clear() { count_ = 0; }

private:
    union {
        YakuData items_[kCapacity];  // the first count_ hold rows
    };
    int count_ = 0;
};

}  // namespace morvane::mahjong
