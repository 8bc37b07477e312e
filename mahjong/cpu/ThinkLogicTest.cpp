#include "mahjong/cpu/ThinkLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/TestHands.h"
#include "mahjong/testing/TestMatch.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

// A 14-slot hand from tile notation; empty slots fill the rest (called melds leave three each).
TehaiArray Hand(const std::string& tiles) {
    TehaiArray h{};
    const std::vector<int> codes = test::Hais(tiles);
    for (size_t i = 0; i < codes.size(); ++i) h[static_cast<int>(i)] = codes[i];
    return h;
}

// The textbook normal-form shanten: every reading of the hand into melds, one head, partial melds
// (pairs, adjacent and one-gap pairs) and loose tiles, with melds plus partials capped at four.
struct Textbook {
    int count[64] = {};
    int best = 8;

    void Walk(int k, int melds, int partials, int head) {
        while (k < 56 && count[k] == 0) ++k;
        if (k >= 56) {
            const int blocks = std::min(partials, 4 - melds);
            best = std::min(best, 8 - 2 * melds - blocks - head);
            return;
        }
        const bool suited = k < 48;
        if (count[k] >= 3) {
            count[k] -= 3;
            Walk(k, melds + 1, partials, head);
            count[k] += 3;
        }
        if (suited && count[k + 1] > 0 && count[k + 2] > 0) {
            --count[k], --count[k + 1], --count[k + 2];
            Walk(k, melds + 1, partials, head);
            ++count[k], ++count[k + 1], ++count[k + 2];
        }
        if (count[k] >= 2) {
            count[k] -= 2;
            if (head == 0) Walk(k, melds, partials, 1);
            Walk(k, melds, partials + 1, head);
            count[k] += 2;
        }
        for (int d = 1; d <= 2 && suited; ++d) {
            if (count[k + d] == 0) continue;
            --count[k], --count[k + d];
            Walk(k, melds, partials + 1, head);
            ++count[k], ++count[k + d];
        }
        --count[k];
        Walk(k, melds, partials, head);
        ++count[k];
    }

    int Shanten(const TehaiArray& hand) {
        int empty = 0, kinds = 0, pairs = 0, orphans = 0;
        bool orphanPair = false;
        for (int code : hand) {
            if (code == 0) {
                ++empty;
            } else {
                ++count[MahjongConst::Kind(code)];
            }
        }
        for (int k = 1; k < 56; ++k) {
            kinds += count[k] > 0;
            pairs += count[k] >= 2;
            const int n = k & 0x0F;
            if (count[k] > 0 && (k > 48 || n == 1 || n == 9)) {
                ++orphans;
                orphanPair |= count[k] >= 2;
            }
        }
        Walk(1, empty / 3, 0, 0);
        return std::min({best, 13 - orphans - (orphanPair ? 1 : 0), 6 - pairs + std::max(0, 7 - kinds)});
    }
};

// The normal-form search exactly as the engine defines it, with no pruning: the calculator's bounds and
// short cuts must give the same answer on every hand, quirks included.
struct Literal {
    int count[64] = {};
    int mentu = 0, toitu = 0, kouho = 0, best = 8;

    void MentuCut(int start) {
        if (start <= 54) {
            for (int k = start; k <= 55; ++k) {
                if (count[k] == 0) continue;
                if (count[k] >= 3) {
                    count[k] -= 3, ++mentu;
                    MentuCut(k);
                    count[k] += 3, --mentu;
                }
                if (k < 48 && count[k + 1] > 0 && count[k + 2] > 0) {
                    --count[k], --count[k + 1], --count[k + 2], ++mentu;
                    MentuCut(k);
                    ++count[k], ++count[k + 1], ++count[k + 2], --mentu;
                }
                if (k > 53) break;
            }
        }
        TaatuCut(1);
    }
    void TaatuCut(int start) {
        for (int k = start; k <= 54; ++k) {
            if (count[k] == 0 || mentu + kouho >= 4) continue;
            if (count[k] == 2) {
                count[k] -= 2, ++kouho;
                TaatuCut(k);
                count[k] += 2, --kouho;
            }
            if (k < 47 && count[k + 1] > 0) {
                --count[k], --count[k + 1], ++kouho;
                TaatuCut(k);
                ++count[k], ++count[k + 1], --kouho;
            }
            if (k < 46 && count[k + 2] > 0) {
                --count[k], --count[k + 2], ++kouho;
                TaatuCut(k);
                ++count[k], ++count[k + 2], --kouho;
            }
        }
        best = std::min(best, 8 - kouho - 2 * mentu - toitu);
    }
    int Normal(const TehaiArray& hand) {
        int empty = 0;
        for (int code : hand) {
            if (code == 0) {
                ++empty;
            } else {
                ++count[MahjongConst::Kind(code)];
            }
        }
        mentu = empty / 3;
        for (int k = 1; k <= 55; ++k) {
            if (count[k] < 2) continue;
            count[k] -= 2, toitu = 1;
            MentuCut(1);
            count[k] += 2, toitu = 0;
        }
        MentuCut(1);
        return best;
    }
};

// The 136 tiles of a wall, in order.
std::vector<int> FullWall() {
    std::vector<int> wall;
    for (int base : {0, 16, 32}) {
        for (int n = 1; n <= 9; ++n) wall.insert(wall.end(), 4, base + n);
    }
    for (int h = 49; h <= 55; ++h) wall.insert(wall.end(), 4, h);
    return wall;
}

// A random hand from a partly shuffled wall (partial shuffles keep near-complete hands coming, as in
// play): 0-4 called melds as empty slots, red fives, now and then a hidden code or a kind between the
// suits. Answers the number of empty slots.
template <class Pick>
int DealRandomHand(std::vector<int>& wall, Pick& pick, TehaiArray& hand) {
    for (int i = 0; i < 14; ++i)
        std::swap(wall[static_cast<size_t>(i)], wall[static_cast<size_t>(i + pick(136 - i))]);
    hand = TehaiArray{};
    const int empty = 3 * pick(4) + pick(2);
    for (int i = 0; i < 14 - empty; ++i) {
        int code = wall[static_cast<size_t>(i)];
        if ((code & 0x0F) == 5 && code < 48 && pick(2) == 0) code |= MahjongConst::AKAHAI_BIT;
        hand[i] = code;
    }
    if (pick(8) == 0) hand[pick(14 - empty)] = MahjongConst::UNKNOWN_HAI;
    if (pick(64) == 0) hand[pick(14 - empty)] = 10 + 16 * pick(3);
    return empty;
}

class ThinkLogicTest : public ::testing::Test {
protected:
    // The table of the current match: a fresh, empty one for each test.
    test::TestMatch match_;

    void SetUp() override { S::ResetAll(); }
};

TEST_F(ThinkLogicTest, ShantenOfHandTables) {
    struct Case {
        const char* tiles;
        int shanten;
    };
    const Case cases[] = {
        {"123m456p789s11z234s", -1},                               // complete
        {"123m456p789s1z234s", 0},                                 // ready, drawn slot empty
        {"123m456p789s11z34s5z", 0},                               // ready after the right discard
        {"123m456p789s12z34s", 1},   {"19m19p19s1234567z1z", -1},  // thirteen orphans
        {"19m19p19s1234567z", 0},                                  // thirteen-sided wait
        {"19m19p19s123456z11z", 0},                                // one orphan kind short, with a pair
        {"19m19p19s123456z5m", 1},   {"1122m3344p5566s77z", -1},   // seven pairs
        {"1111m2233p4455s66z", 1},                                 // four of a kind is one pair
        {"13579m13579p1357s", 4},                                  // partial melds stop at four blocks
        {"147m258p369s1234z5z", 6},  // nothing connects: thirteen orphans is nearest
    };
    ThinkLogic logic;
    for (const Case& c : cases) EXPECT_EQ(logic.CalcSyanten(Hand(c.tiles)), c.shanten) << c.tiles;
}

TEST_F(ThinkLogicTest, CalledMeldsCountThroughEmptySlots) {
    ThinkLogic logic;
    // 13 tiles and no draw: the single empty slot is no meld.
    EXPECT_EQ(logic.CalcSyanten(Hand("123m456p789s1z234s")), 0);
    // After one call: 10 tiles, three more empty slots that stand for the called meld.
    EXPECT_EQ(logic.CalcSyanten(Hand("456p789s1z234s")), 0);
    EXPECT_EQ(logic.CalcSyanten(Hand("456p789s11z234s")), -1);
    // Two calls, 8 tiles with a draw: two more melds and two singles.
    EXPECT_EQ(logic.CalcSyanten(Hand("789s1z234s5p")), 0);
}

TEST_F(ThinkLogicTest, AgreesWithTheTextbookOnRandomHands) {
    std::mt19937 rng(20261226);
    std::vector<int> wall;
    for (int k = 1; k <= 55; ++k) {
        const int n = k & 0x0F;
        if (n == 0 || (k < 48 && n > 9) || (k > 48 && k - 48 > 7) || k == 48) continue;
        for (int c = 0; c < 4; ++c) wall.push_back(k);
    }
    ASSERT_EQ(wall.size(), 136u);
    ThinkLogic logic;
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        std::shuffle(wall.begin(), wall.end(), rng);
        // Mostly closed hands; every fourth one has one or two called melds (empty slots).
        const int tiles = round % 4 == 3 ? 14 - 3 * (1 + round / 4 % 2) : 14;
        TehaiArray hand{};
        for (int i = 0; i < tiles; ++i) hand[i] = wall[static_cast<size_t>(i)];
        Textbook book;
        const int expected = book.Shanten(hand);
        const int got = logic.CalcSyanten(hand);
        Literal literal;
        ASSERT_EQ(got, std::min({literal.Normal(hand), logic.SyantenKokushi(), logic.SyantenTitoitu()}))
            << "round " << round;
        // The engine never reads a kind held three or more times as a partial pair, and never reads the red
        // dragon as a meld behind a held green dragon or as a partial pair: it can only be worse there.
        bool differs = false;
        for (int k = 1; k < 56; ++k) differs |= book.count[k] >= 3;
        differs |= book.count[55] > 0;
        if (differs) {
            ASSERT_GE(got, expected) << "round " << round;
        } else {
            ASSERT_EQ(got, expected) << "round " << round;
            ++compared;
        }
    }
    EXPECT_GT(compared, 5000);
}

TEST_F(ThinkLogicTest, LimitCapsTheAnswerAndKeepsEveryAnswerBelowIt) {
    std::mt19937 rng(5252);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                           25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
    ThinkLogic logic;
    for (int round = 0; round < 20000; ++round) {
        // Four groups and a pair with up to five tiles changed (shanten from complete to far), less
        // the discarded slot or called melds.
        std::vector<int> tiles;
        for (int g = 0; g < 4; ++g) {
            const int k = kinds[pick(34)];
            const bool run = k < 48 && (k & 15) <= 7 && pick(2) == 0;
            for (int p = 0; p < 3; ++p) tiles.push_back(run ? k + p : k);
        }
        tiles.insert(tiles.end(), 2, kinds[pick(34)]);
        for (int c = pick(6); c > 0; --c) tiles[static_cast<size_t>(pick(14))] = kinds[pick(34)];
        const int empty = pick(4) == 0 ? 1 + 3 * pick(3) : 0;
        TehaiArray hand{};
        for (int i = 0; i < 14 - empty; ++i) hand[i] = tiles[static_cast<size_t>(i)];
        const int full = logic.CalcSyanten(hand);
        for (int limit = -1; limit <= 8; ++limit)
            ASSERT_EQ(logic.CalcSyanten(hand, limit), std::min(full, limit)) << "round " << round;
    }
}

// Every pattern of counts (0-4 each, at most 14 tiles) of one group of kinds, lowest kind first.
template <typename Visit>
void EachPattern(int kinds, Visit visit) {
    std::vector<int> counts(static_cast<size_t>(kinds), 0);
    for (;;) {
        int tiles = 0;
        for (int c : counts) tiles += c;
        if (tiles <= 14) visit(counts, tiles);
        size_t k = 0;
        while (k < counts.size() && counts[k] == 4) counts[k++] = 0;
        if (k == counts.size()) return;
        ++counts[k];
    }
}

// The group tables against the search they are read from, over every pattern of a suit and of the
// honours: alone, and with the rest of the slots empty (called melds) so that the block cap binds.
TEST_F(ThinkLogicTest, EveryGroupPatternReadsAsTheSearch) {
    ThinkLogic logic;
    for (const int first : {1, 49}) {
        int patterns = 0;
        EachPattern(first == 1 ? 9 : 7, [&](const std::vector<int>& counts, int tiles) {
            TehaiArray hand{};
            int slot = 0;
            for (size_t k = 0; k < counts.size(); ++k) {
                for (int c = 0; c < counts[k]; ++c) hand[slot++] = first + static_cast<int>(k);
            }
            // Slots past the tiles: hidden codes (no tile, no meld), or empty ones where three make a meld.
            for (int i = slot; i < 14; ++i) hand[i] = MahjongConst::UNKNOWN_HAI;
            ASSERT_EQ(logic.CalcSyanten(hand), logic.CalcSyantenBySearch(hand)) << "pattern " << patterns;
            if (tiles <= 8) {
                for (int i = slot; i < 14; ++i) hand[i] = 0;
                ASSERT_EQ(logic.CalcSyanten(hand), logic.CalcSyantenBySearch(hand)) << "pattern " << patterns;
            }
            ++patterns;
        });
        EXPECT_EQ(patterns, first == 1 ? 405350 : 43130) << "patterns of at most 14 tiles";
    }
}

// Whole hands against the search: called melds, red fives, hidden codes, kinds between the suits (which
// only the search reads) and every limit.
TEST_F(ThinkLogicTest, RandomHandsReadAsTheSearch) {
    std::mt19937 rng(52520);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<int> wall = FullWall();
    ThinkLogic logic;
    for (int round = 0; round < 300000; ++round) {
        TehaiArray hand;
        DealRandomHand(wall, pick, hand);
        const int limit = pick(12) - 1;
        ASSERT_EQ(logic.CalcSyanten(hand, limit), logic.CalcSyantenBySearch(hand, limit))
            << "round " << round;
    }
}

// The shanten after each discard at once, against the search on the hand with that tile taken out:
// called melds, red fives, hidden codes, fifth copies and kinds between the suits (which the tables do not
// read, so the answer is refused and left to CalcSyanten) and every limit.
TEST_F(ThinkLogicTest, EachTakenTileReadsAsTheSearch) {
    std::mt19937 rng(5202);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<int> wall = FullWall();
    ThinkLogic logic, reference;
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        TehaiArray hand;
        const int empty = DealRandomHand(wall, pick, hand);
        if (pick(64) == 0) {
            for (int i = 0; i < 5 && i < 14 - empty; ++i) hand[i] = hand[0];
        }
        const int limit = pick(12) - 1;
        MJArray<int8_t, 64> out;
        out.Fill(-100);
        if (!logic.CalcSyantenLessOne(hand, limit, out)) {
            int counts[64] = {};
            bool unread = false;
            for (int code : hand) {
                const int k = MahjongConst::Kind(code);
                if (k == 0 || k > ThinkLogic::MAX_TEHAI_ID) continue;
                unread |= ++counts[k] > 4 || (k < 49 && ((k & 0x0F) == 0 || (k & 0x0F) > 9));
            }
            ASSERT_TRUE(unread) << "round " << round;
            for (int8_t v : out) ASSERT_EQ(v, -100) << "round " << round;
            continue;
        }
        ++read;
        bool held[64] = {};
        for (int slot = 0; slot < 14; ++slot) {
            const int k = MahjongConst::Kind(hand[slot]);
            if (k == 0 || k > ThinkLogic::MAX_TEHAI_ID) continue;
            held[k] = true;
            TehaiArray less = hand;
            less[slot] = 0;
            ASSERT_EQ(out[k], reference.CalcSyantenBySearch(less, limit))
                << "round " << round << " slot " << slot;
        }
        for (int k = 0; k < 64; ++k) {
            if (held[k]) continue;
            ASSERT_EQ(out[k], -100) << "round " << round << " kind " << k;
        }
    }
    EXPECT_GT(read, 19000);
}

TEST_F(ThinkLogicTest, RedDragonBehindGreenIsNoMeld) {
    // The meld scan stops after the green dragon, so the red triplet counts only as a head.
    ThinkLogic logic;
    EXPECT_EQ(logic.CalcSyanten(Hand("123m456p789s6z777z")), 1);
    EXPECT_EQ(logic.CalcSyanten(Hand("123m456p789s5z777z")), 0);
}

TEST_F(ThinkLogicTest, ValueTilesFollowTheDealerAndTheRound) {
    S::OYA = 1;  // second hand of the East round
    FieldData::Current().lastOya = 1;
    EXPECT_TRUE(ThinkLogic::isYakuhai(2, 50));
    EXPECT_TRUE(ThinkLogic::isYakuhai(3, 51));
    EXPECT_TRUE(ThinkLogic::isYakuhai(0, 52));
    EXPECT_FALSE(ThinkLogic::isYakuhai(0, 50));
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(ThinkLogic::isYakuhai(seat, 49));
        EXPECT_TRUE(ThinkLogic::isYakuhai(seat, 53 | 0x4000));
    }
}

TEST_F(ThinkLogicTest, MeldPredicates) {
    test::SetSeat(0, "123m456p78s99s a5555z");
    EXPECT_FALSE(ThinkLogic::isFuroYakuhai(0)) << "a closed kan of dragons";
    test::SetSeat(0, "123m456p78s99s p555z");
    EXPECT_TRUE(ThinkLogic::isFuroYakuhai(0));
    test::SetSeat(0, "23456m23456p5s p111m");
    EXPECT_EQ(ThinkLogic::countChuchanPai(0), 0) << "a pon of 1s";
    test::SetSeat(0, "23456m23456p55s c234s");
    EXPECT_EQ(ThinkLogic::countChuchanPai(0), 15);
    test::SetSeat(0, "23456m23456p7z7z8s");
    EXPECT_TRUE(ThinkLogic::hasYakuhaiToitsu(0));
}

}  // namespace
}  // namespace morvane::mahjong
