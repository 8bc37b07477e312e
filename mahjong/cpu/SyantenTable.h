#pragma once

#include <cstdint>

namespace morvane::mahjong {

// The normal-form shanten search of one group of kinds (a suit of nine, or the seven honours) read once
// per pattern of counts: for each choice of head in the group (none, one) and each number of melds the
// group gives (0-4), the most partial melds (up to 4) the remaining tiles give. The groups never share a
// meld or partial meld, so a hand's normal form is the best combination of its four groups' profiles.
//
// The readings follow the engine's search: triplets and runs for melds; partial pairs only from a kind
// whose last two tiles they take and never from the red dragon; adjacent and one-gap partials in a suit;
// while the green dragon is held the meld scan stops before the red dragon.
class SyantenTable {
public:
    // A pattern: the group's counts as base-5 digits, the lowest kind first.
    static constexpr int kSuitPatterns = 1953125;  // 5^9
    static constexpr int kHonourPatterns = 78125;  // 5^7
    static constexpr int kNoReading = -1;
    static constexpr int kPow5[9] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};

    // A group profile: 3 bits per (head, melds), partial melds + 1 (0 = no such reading); bit 31 marks a
    // filled entry.
    using Profile = uint32_t;

    static int Partials(Profile profile, int head, int melds) {
        return static_cast<int>(profile >> (3 * (head * 5 + melds)) & 7u) - 1;
    }

    // Filled at first use of each pattern from the group's own search (thread-safe, every fill equal).
    static Profile Suit(int pattern);
    static Profile Honours(int pattern);

    // The group search itself, with no table: counts of the group's kinds, lowest first.
    static Profile Search(const int* counts, bool suited);
};

}  // namespace morvane::mahjong
