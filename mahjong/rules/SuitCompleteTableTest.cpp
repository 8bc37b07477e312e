#include "mahjong/rules/SuitCompleteTable.h"

#include <gtest/gtest.h>

namespace morvane::mahjong {
namespace {

// Every pattern a hand can hold (at most 14 tiles in the group) reads from the table as the group test
// answers it on the counts, in both forms: the digits, their order and the two bits all line up.
TEST(SuitCompleteTable, EveryPatternReadsAsTheGroupTest) {
    struct Group {
        int len;
        bool runs;
        uint8_t (*read)(int);
    };
    const Group groups[] = {{9, true, SuitCompleteTable::Suit}, {7, false, SuitCompleteTable::Honours}};
    for (const Group& g : groups) {
        int complete = 0, withPair = 0;
        const int patterns =
            g.len == 9 ? SuitCompleteTable::kSuitPatterns : SuitCompleteTable::kHonourPatterns;
        for (int pattern = 0; pattern < patterns; ++pattern) {
            int8_t counts[9] = {};
            int tiles = 0;
            for (int k = 0, p = pattern; k < g.len; ++k, p /= 5)
                tiles += counts[k] = static_cast<int8_t>(p % 5);
            if (tiles > 14) continue;
            const uint8_t bits = g.read(pattern);
            const bool groups = SuitCompleteTable::Complete(counts, g.len, g.runs, false);
            const bool pair = SuitCompleteTable::Complete(counts, g.len, g.runs, true);
            ASSERT_EQ((bits & SuitCompleteTable::kGroups) != 0, groups) << "pattern " << pattern;
            ASSERT_EQ((bits & SuitCompleteTable::kGroupsAndPair) != 0, pair) << "pattern " << pattern;
            complete += groups;
            withPair += pair;
        }
        // Both forms are met often, so the comparison is not over all-false answers.
        EXPECT_GT(complete, 50);
        EXPECT_GT(withPair, 50);
    }
}

struct ShapeCase {
    const char* counts;  // one digit per kind, lowest first
    bool runs, groups, pair;
};

TEST(SuitCompleteTable, KnownShapes) {
    const ShapeCase cases[] = {
        {"111000000", true, true, false},   // one run
        {"311100000", true, true, false},   // a triplet and a run; six tiles hold no pair and groups
        {"411111113", true, false, true},   // the nine gates completed on a one
        {"000000111", true, true, false},   // a run ending at nine
        {"000000011", true, false, false},  // no run past nine
        {"1110000", false, false, false},   // honours make no runs
        {"3200000", false, false, true},    // a triplet and a pair
        {"4000000", false, false, false},   // four of a kind is no group
    };
    for (const ShapeCase& c : cases) {
        int8_t counts[9] = {};
        int len = 0;
        int pattern = 0;
        for (; c.counts[len] != 0; ++len) {
            counts[len] = static_cast<int8_t>(c.counts[len] - '0');
            pattern += counts[len] * SuitCompleteTable::kPow5[len];
        }
        EXPECT_EQ(SuitCompleteTable::Complete(counts, len, c.runs, false), c.groups) << c.counts;
        EXPECT_EQ(SuitCompleteTable::Complete(counts, len, c.runs, true), c.pair) << c.counts;
        const uint8_t bits =
            len == 9 ? SuitCompleteTable::Suit(pattern) : SuitCompleteTable::Honours(pattern);
        EXPECT_EQ(bits, (c.groups ? SuitCompleteTable::kGroups : 0) |
                            (c.pair ? SuitCompleteTable::kGroupsAndPair : 0))
            << c.counts;
    }
}

}  // namespace
}  // namespace morvane::mahjong
