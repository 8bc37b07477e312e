#pragma once

#include <cstdint>

namespace morvane::mahjong {

// Whether one suit's counts (or the honours') split into groups, with or without one pair, read once per
// pattern of counts from the group test below and kept: the wait search asks it of every suit for every
// kind it tries, and of every discard of a riichi check.
class SuitCompleteTable {
public:
    // A pattern: the counts (0-4) as base-5 digits, the lowest kind first.
    static constexpr int kSuitPatterns = 1953125;  // 5^9
    static constexpr int kHonourPatterns = 78125;  // 5^7
    static constexpr uint8_t kGroups = 1, kGroupsAndPair = 2;
    static constexpr int kPow5[9] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};

    // kGroups and kGroupsAndPair of a pattern; filled at first use (thread-safe, every fill equal).
    static uint8_t Suit(int pattern);
    static uint8_t Honours(int pattern);

    // The test itself, with no table, over len counts (runs only where `runs`).
    static bool Groups(const int8_t* counts, int len, bool runs);
    static bool Complete(int8_t* counts, int len, bool runs, bool pair);
};

}  // namespace morvane::mahjong
