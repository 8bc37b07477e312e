/*
 * Turns one group's pattern of counts into a packed profile of its best readings, searching only
 * when a pattern is first met. Suit and Honours each hand their own table to Lookup, which decodes
 * the pattern and calls Search on a miss. Search walks the group without a head and then with each
 * possible one. Every set of melds that Melds reaches passes its leftover tiles to Partials, which
 * raises the shared maxima in best.
 */
#include "mahjong/cpu/SyantenTable.h"

#include <algorithm>
#include <atomic>

namespace morvane::mahjong {
namespace {

constexpr SyantenTable::Profile kFilled = 1u << 31;

// The honour group's index of the green dragon: the meld scan reads it and stops.
constexpr int kGreen = 5;

struct GroupSearch {
    int count[9] = {};
    int kinds = 9;
    bool suited = true;
    int head = 0;
    // Tiles not yet in a meld or partial meld.
    int rest = 0;
    // Indexed by head and melds; -1 stays where no reading was reached. Five columns suffice while
    // the group holds at most 14 tiles, hence at most four melds.
    int best[2][5] = {{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};

    void Melds(int start, int melds) {
        // A triplet of the red dragon ends the honours' meld scan.
        if (suited || start <= kGreen) {
            for (int k = start; k < kinds; ++k) {
                if (count[k] == 0) continue;
                if (count[k] >= 3) {
                    count[k] -= 3, rest -= 3;
                    // Resuming at k, not k + 1, lets one kind serve again: counts 2,2,2 give two
                    // runs from the same start.
                    Melds(k, melds + 1);
                    count[k] += 3, rest += 3;
                }
                if (suited && k + 2 < kinds && count[k + 1] > 0 && count[k + 2] > 0) {
                    --count[k], --count[k + 1], --count[k + 2], rest -= 3;
                    Melds(k, melds + 1);
                    ++count[k], ++count[k + 1], ++count[k + 2], rest += 3;
                }
                // A kind with no copies was skipped above, so the red dragon is still reached once
                // a green triplet has been taken out.
                if (!suited && k >= kGreen) break;
            }
        }
        // Runs for every set of melds, even one that could grow, because leaving tiles unmelded
        // may give more partials. It restarts at 0 since kinds below start can still hold tiles.
        Partials(0, melds, 0);
    }

    void Partials(int start, int melds, int partials) {
        int& most = best[head][melds];
        most = std::max(most, partials);
        // Each partial meld takes two tiles, and more than four are never read.
        if (partials == 4 || partials + rest / 2 <= most) return;
        const int last = suited ? kinds : kGreen + 1;
        for (int k = start; k < last; ++k) {
            if (count[k] == 0) continue;
            if (count[k] == 2) {
                count[k] -= 2, rest -= 2;
                Partials(k, melds, partials + 1);
                count[k] += 2, rest += 2;
            }
            for (int d = 1; d <= 2 && suited; ++d) {
                if (k + d >= kinds || count[k + d] == 0) continue;
                --count[k], --count[k + d], rest -= 2;
                Partials(k, melds, partials + 1);
                ++count[k], ++count[k + d], rest += 2;
            }
        }
    }
};

SyantenTable::Profile Lookup(std::atomic<SyantenTable::Profile>* table, int pattern, int kinds, bool suited) {
    SyantenTable::Profile profile = table[pattern].load(std::memory_order_relaxed);
    if (profile != 0) return profile;
    int counts[9] = {};
    // Pattern 32 is 2 + 1*5 + 1*25, so the counts are 2, 1, 1 and then zeros.
    for (int k = 0, p = pattern; k < kinds; ++k, p /= 5) counts[k] = p % 5;
    profile = SyantenTable::Search(counts, suited);
    // Relaxed order is enough: the entry is one self-contained value, and threads racing here
    // store the same one.
    table[pattern].store(profile, std::memory_order_relaxed);
    return profile;
}

}  // namespace

SyantenTable::Profile SyantenTable::Search(const int* counts, bool suited) {
    GroupSearch search;
    search.suited = suited;
    search.kinds = suited ? 9 : 7;
    std::copy(counts, counts + search.kinds, search.count);
    for (int k = 0; k < search.kinds; ++k) search.rest += counts[k];
    search.Melds(0, 0);
    // Stays 1 for the whole loop, so the second row keeps the best over all choices of head.
    search.head = 1;
    for (int k = 0; k < search.kinds; ++k) {
        if (search.count[k] < 2) continue;
        search.count[k] -= 2, search.rest -= 2;
        search.Melds(0, 0);
        search.count[k] += 2, search.rest += 2;
    }
    // Each field is written once into zero bits, so OR is enough: one partial with a head and two
    // melds stores 2 at bit 21.
    Profile profile = kFilled;
    for (int head = 0; head < 2; ++head) {
        for (int melds = 0; melds < 5; ++melds)
            profile |= static_cast<Profile>(search.best[head][melds] + 1) << (3 * (head * 5 + melds));
    }
    return profile;
}

SyantenTable::Profile SyantenTable::Suit(int pattern) {
    // Filled entry by entry as hands meet them: a whole table would cost start-up about a second.
    static std::atomic<Profile> table[kSuitPatterns];
    return Lookup(table, pattern, 9, true);
}

SyantenTable::Profile SyantenTable::Honours(int pattern) {
    static std::atomic<Profile> table[kHonourPatterns];
    return Lookup(table, pattern, 7, false);
}

}  // namespace morvane::mahjong
