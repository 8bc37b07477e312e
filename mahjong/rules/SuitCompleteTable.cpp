#include "mahjong/rules/SuitCompleteTable.h"

#include <atomic>

namespace morvane::mahjong {
namespace {

constexpr uint8_t kFilled = 0x80;

uint8_t Lookup(std::atomic<uint8_t>* table, int pattern, int len, bool runs) {
    uint8_t bits = table[pattern].load(std::memory_order_relaxed);
    if (bits != 0) return bits & ~kFilled;
    int8_t counts[9] = {};
    for (int k = 0, p = pattern; k < len; ++k, p /= 5) counts[k] = static_cast<int8_t>(p % 5);
    bits = (SuitCompleteTable::Groups(counts, len, runs) ? SuitCompleteTable::kGroups : 0) |
           (SuitCompleteTable::Complete(counts, len, runs, true) ? SuitCompleteTable::kGroupsAndPair : 0);
    table[pattern].store(bits | kFilled, std::memory_order_relaxed);
    return bits;
}

}  // namespace

// Taking the triplets of the lowest kind first and its remainder as runs is exact: three runs from the
// same kind are three triplets.
bool SuitCompleteTable::Groups(const int8_t* c, int len, bool runs) {
    int started1 = 0, started2 = 0;  // runs begun one and two kinds back, which need this kind
    for (int i = 0; i < len; ++i) {
        const int left = c[i] - started1 - started2;
        if (left < 0) return false;
        const int r = left % 3;
        if (r != 0 && (!runs || i + 2 >= len)) return false;
        started2 = started1;
        started1 = r;
    }
    return true;
}

bool SuitCompleteTable::Complete(int8_t* c, int len, bool runs, bool pair) {
    if (!pair) return Groups(c, len, runs);
    for (int i = 0; i < len; ++i) {
        if (c[i] < 2) continue;
        c[i] = static_cast<int8_t>(c[i] - 2);
        const bool ok = Groups(c, len, runs);
        c[i] = static_cast<int8_t>(c[i] + 2);
        if (ok) return true;
    }
    return false;
}

uint8_t SuitCompleteTable::Suit(int pattern) {
    // Filled entry by entry as hands meet them, so start-up builds nothing.
    static std::atomic<uint8_t> table[kSuitPatterns];
    return Lookup(table, pattern, 9, true);
}

uint8_t SuitCompleteTable::Honours(int pattern) {
    static std::atomic<uint8_t> table[kHonourPatterns];
    return Lookup(table, pattern, 7, false);
}

}  // namespace morvane::mahjong
