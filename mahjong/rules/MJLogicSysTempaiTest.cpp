#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/TestHands.h"
#include "platform/runtime/Random.h"

namespace morvane::mahjong {
namespace {

using test::Hai;
using test::Hais;

std::vector<int> Waits(const std::string& hand, const FuroHaiArray& furo = {}) {
    TehaiArray t{};
    std::vector<int> tiles = Hais(hand);
    for (size_t i = 0; i < tiles.size() && i < 13; ++i) t[static_cast<int>(i)] = tiles[i];
    HaiList16 out;
    int n = MJLogicSys::CalcTempai(t, out, furo, false);
    std::vector<int> waits(out.begin(), out.begin() + n);
    return waits;
}

TEST(CalcTempai, ListsWaitsOfKnownShapes) {
    MJLogicSys::ResetAll();
    EXPECT_EQ(Waits("19m19p19s1234567z"), Hais("19m19p19s1234567z"));  // thirteen-sided
    EXPECT_EQ(Waits("1112345678999m"), Hais("123456789m"));            // nine gates
    EXPECT_EQ(Waits("1122m3344p5566s7z"), Hais("7z"));                 // seven pairs
    EXPECT_EQ(Waits("112233m445566p7z"), Hais("7z"));                  // also a normal hand: listed once
    EXPECT_EQ(Waits("1111m234p567s789s"), Hais("")) << "the fifth 1m does not exist";
    EXPECT_EQ(Waits("1111z234p567s78s99s"), Hais("")) << "four honours in a closed hand";
    EXPECT_EQ(Waits("123m456p789s1122z"), Hais("12z"));
}

TEST(CalcTempai, CountsMeldsButNotTheAddedKanTile) {
    MJLogicSys::ResetAll();
    // With an open kan of 5m all four copies are seen: 3-4 waits on 2m only. An added kan keeps its
    // fourth tile in position 4, which is not counted, so 5m is still listed.
    EXPECT_EQ(Waits("34m99s", test::ParseHand("k5555m p111z p222z").furoHai), Hais("2m"));
    EXPECT_EQ(Waits("34m99s", test::ParseHand("K5555m p111z p222z").furoHai), Hais("25m"));
    EXPECT_EQ(Waits("34m99s", test::ParseHand("p555m p111z p222z").furoHai), Hais("25m"));
}

TEST(CalcTempai, AnswersFollowEveryArgumentWhenAskedAgain) {
    MJLogicSys::ResetAll();
    // Answers are remembered: the same hand asked with another meld slot, another tile in slot 13 or
    // the other mode must not get the earlier answer.
    const FuroHaiArray openKan = test::ParseHand("k5555m p111z p222z").furoHai;
    const FuroHaiArray addedKan = test::ParseHand("K5555m p111z p222z").furoHai;
    TehaiArray hand{};
    std::vector<int> tiles = Hais("111m23m456p789s99s");
    for (size_t i = 0; i < tiles.size(); ++i) hand[static_cast<int>(i)] = tiles[i];
    TehaiArray fourth = hand;
    fourth[13] = Hai("1m");  // the fourth 1m in slot 13 makes 1m no wait
    HaiList16 all, less;
    const int nAll = MJLogicSys::CalcTempaiEveryKind(hand, all, {}, false);
    ASSERT_EQ(MJLogicSys::CalcTempaiEveryKind(fourth, less, {}, false), nAll - 1);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Waits("34m99s", openKan), Hais("2m"));
        EXPECT_EQ(Waits("34m99s", addedKan), Hais("25m"));
        HaiList16 out;
        EXPECT_EQ(MJLogicSys::CalcTempai(hand, out, {}, false), nAll);
        EXPECT_EQ(out, all);
        EXPECT_EQ(MJLogicSys::CalcTempai(fourth, out, {}, false), nAll - 1);
        EXPECT_EQ(out, less);
        EXPECT_EQ(MJLogicSys::CalcTempai(hand, out, {}, true), 1);
        EXPECT_EQ(out[1], 0) << "the quick test stops at the first wait";
    }
}

TEST(CalcReach, ListsEachKindOnce) {
    MJLogicSys::ResetAll();
    TehaiArray t{};
    std::vector<int> tiles = Hais("23234m678p345s99s4m");
    for (size_t i = 0; i < 13; ++i) t[static_cast<int>(i)] = tiles[i];
    t[13] = tiles[13];
    HaiList16 out;
    FuroHaiArray furo{};
    int n = MJLogicSys::CalcReach(t, out, furo);
    std::vector<int> kinds(out.begin(), out.begin() + n);
    // A complete hand: every tile of a run and either 9s leaves it ready; 2m, 3m and 4m, held twice
    // and three times, are each listed once.
    EXPECT_EQ(kinds, Hais("234m678p345s9s"));
}

TEST(DoraCount, FollowsTheDoraLevel) {
    MJLogicSys::ResetAll();
    EXPECT_EQ(MJLogicSys::DoraHai(Hai("9p")), Hai("1p"));
    EXPECT_EQ(MJLogicSys::DoraHai(Hai("4z")), Hai("1z"));
    EXPECT_EQ(MJLogicSys::DoraHai(Hai("7z")), Hai("5z"));
    EXPECT_EQ(MJLogicSys::DoraHai(Hai("0p")), Hai("6p"));
    EXPECT_EQ(MJLogicSys::DoraHai(0), 0);
    WampaiArray w{};
    // Indicators 0-2 all point at 3m (two replacement tiles drawn), ura 0-2 at 3m as well.
    w[2] = Hai("1z");
    w[3] = Hai("1z");
    for (int k = 0; k < 5; ++k) w[4 + 2 * k] = w[5 + 2 * k] = Hai("2m");
    MJLogicYaku riichi;
    riichi.REACH = 1;
    MJLogicYaku none;
    const struct {
        int level;
        const MJLogicYaku* d;
        int expected;
    } cases[] = {
        {4, &riichi, 6}, {4, &none, 3}, {3, &riichi, 4}, {2, &riichi, 3}, {1, &riichi, 2}, {0, &riichi, 1},
    };
    for (const auto& c : cases) {
        MJLogicSys::MAH_RULE.RULE_DORA = static_cast<uint8_t>(c.level);
        EXPECT_EQ(MJLogicSys::dora_count(*c.d, w, Hai("3m")), c.expected) << "level " << c.level;
    }
    MJLogicSys::MAH_RULE.RULE_DORA = 0;
    w[4] = Hai("4m");
    EXPECT_EQ(MJLogicSys::dora_count(none, w, Hai("0m")), 2);  // red five that is also dora
}

// Independent check of the wait search: a hand is complete when it splits into a pair and groups
// (tried every way), or is seven distinct pairs, or thirteen orphans.
bool Groups(std::vector<int>& c) {
    int i = 0;
    while (i < 64 && c[i] == 0) ++i;
    if (i == 64) return true;
    bool ok = false;
    if (c[i] >= 3) {
        c[i] -= 3;
        ok = Groups(c);
        c[i] += 3;
    }
    if (!ok && i < 48 && (i & 15) <= 7 && c[i + 1] > 0 && c[i + 2] > 0) {
        --c[i], --c[i + 1], --c[i + 2];
        ok = Groups(c);
        ++c[i], ++c[i + 1], ++c[i + 2];
    }
    return ok;
}

bool Complete(std::vector<int> c) {
    int pairs = 0, orphans = 0, orphanPair = 0;
    for (int k : {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55}) {
        orphans += c[k] > 0;
        orphanPair += c[k] == 2;
    }
    int total = 0;
    for (int k = 0; k < 64; ++k) {
        pairs += c[k] == 2;
        total += c[k];
    }
    if (pairs == 7 || (orphans == 13 && orphanPair == 1 && total == 14)) return true;
    for (int k = 0; k < 64; ++k) {
        if (c[k] < 2) continue;
        c[k] -= 2;
        bool ok = Groups(c);
        c[k] += 2;
        if (ok) return true;
    }
    return false;
}

TEST(CalcTempai, AgreesWithBruteForceOnRandomReadyHands) {
    MJLogicSys::ResetAll();
    platform::Random random(20240611);
    const int kinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                           25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
    int checked = 0;
    for (int round = 0; round < 20000; ++round) {
        // A complete hand of four groups and a pair (or seven pairs), less one tile, drawn at random.
        std::vector<int> c(64, 0);
        bool ok = true;
        if (random.Range(0, 8) == 0) {
            for (int p = 0; p < 7; ++p) {
                int k = kinds[random.Range(0, 34)];
                if (c[k] != 0) ok = false;
                c[k] += 2;
            }
        } else {
            for (int g = 0; g < 4; ++g) {
                int k = kinds[random.Range(0, 34)];
                if (random.Range(0, 2) == 0 && k < 48 && (k & 15) <= 7)
                    ++c[k], ++c[k + 1], ++c[k + 2];
                else
                    c[k] += 3;
            }
            c[kinds[random.Range(0, 34)]] += 2;
        }
        for (int k = 0; k < 64; ++k) ok = ok && c[k] <= 4;
        if (!ok) continue;
        std::vector<int> tiles;
        for (int k = 0; k < 64; ++k)
            for (int n = 0; n < c[k]; ++n) tiles.push_back(k);
        tiles.erase(tiles.begin() + random.Range(0, 14));
        std::vector<int> counts(64, 0);
        for (int t : tiles) ++counts[t];
        // Where the wait search differs from a plain count: a kind the hand holds four times is no wait, and
        // a closed hand with four identical honours is searched only as seven pairs and thirteen orphans.
        bool honourQuad = false;
        for (int k = 49; k <= 55; ++k) honourQuad = honourQuad || counts[k] == 4;
        std::vector<int> expected;
        for (int k : kinds) {
            if (counts[k] == 4) continue;
            ++counts[k];
            bool complete = Complete(counts);
            --counts[k];
            if (complete) expected.push_back(k);
        }
        if (honourQuad) continue;
        for (int i = 12; i > 0; --i)
            std::swap(tiles[static_cast<size_t>(i)], tiles[static_cast<size_t>(random.Range(0, i + 1))]);
        TehaiArray t{};
        for (int i = 0; i < 13; ++i) t[i] = tiles[static_cast<size_t>(i)];
        HaiList16 out;
        FuroHaiArray furo{};
        int n = MJLogicSys::CalcTempai(t, out, furo, false);
        std::vector<int> got(out.begin(), out.begin() + n);
        ASSERT_EQ(got, expected) << "round " << round;
        ++checked;
    }
    EXPECT_GT(checked, 10000);
}

// Random hands near every complete form: four groups and a pair (fewer groups beside melds), seven
// pairs and thirteen orphans, less a tile and with up to two tiles changed, some kinds pushed to four
// or five copies, red fives, hidden codes, empty slots in between and a random tile in slot 13.
struct RandomHand {
    TehaiArray tehai{};
    FuroHaiArray furo{};
};

RandomHand MakeNearlyReadyHand(platform::Random& random) {
    static constexpr int kinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                                      25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
    static constexpr int orphans[13] = {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55};
    auto kind = [&] { return kinds[random.Range(0, 34)]; };
    auto runs = [](int k) { return k < 48 && (k & 15) <= 7; };
    RandomHand h;
    const int melds = random.Range(0, 3) == 0 ? random.Range(1, 5) : 0;
    for (int m = 0; m < melds; ++m) {
        const int k = kind(), type = random.Range(0, 4);  // closed kan, open kan, pon, chi
        for (int p = 0; p < 3; ++p) h.furo[m * 5 + p] = type == 3 && runs(k) ? k + p : k;
        if (type <= 1) h.furo[m * 5 + 3] = k;
        if (type == 2 && random.Range(0, 2) == 0) h.furo[m * 5 + 4] = k;  // an added kan's fourth tile
    }
    std::vector<int> tiles;
    const int shape = melds == 0 ? random.Range(0, 6) : 2;
    if (shape == 0) {
        for (int p = 0; p < 7; ++p) tiles.insert(tiles.end(), 2, kind());
    } else if (shape == 1) {
        tiles.assign(orphans, orphans + 13);
        tiles.push_back(orphans[random.Range(0, 13)]);
    } else {
        for (int g = melds; g < 4; ++g) {
            const int k = kind();
            const bool run = runs(k) && random.Range(0, 2) == 0;
            for (int p = 0; p < 3; ++p) tiles.push_back(run ? k + p : k);
        }
        tiles.insert(tiles.end(), 2, kind());
    }
    tiles.erase(tiles.begin() + random.Range(0, static_cast<int>(tiles.size())));
    const int n = static_cast<int>(tiles.size());
    for (int c = random.Range(0, 3); c > 0; --c) tiles[static_cast<size_t>(random.Range(0, n))] = kind();
    if (random.Range(0, 4) == 0) {
        const int k = tiles[static_cast<size_t>(random.Range(0, n))];
        for (int c = random.Range(1, 4); c > 0; --c) tiles[static_cast<size_t>(random.Range(0, n))] = k;
    }
    for (int& t : tiles) {
        if ((t & 15) == 5 && t < 48 && random.Range(0, 3) == 0) t |= MJLogicSys::AKA_BIT;
        if (random.Range(0, 60) == 0) t = 255;  // a hidden tile
    }
    // The tiles in random slots of 0-12, the others empty.
    std::vector<int> slots(13);
    for (int i = 0; i < 13; ++i) slots[static_cast<size_t>(i)] = i;
    for (int i = 12; i > 0; --i)
        std::swap(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(random.Range(0, i + 1))]);
    for (int i = 0; i < n && i < 13; ++i)
        h.tehai[slots[static_cast<size_t>(i)]] = tiles[static_cast<size_t>(i)];
    h.tehai[13] = random.Range(0, 2) == 0 ? 0 : kind();
    return h;
}

// Riichi discards the slow way: every held kind whose removal leaves waits by the full search.
HaiList16 ReachByFullSearch(const TehaiArray& tehai, const FuroHaiArray& furo) {
    std::vector<int> kinds;
    for (int i = 0; i < 14; ++i) {
        const int k = MahjongConst::Kind(tehai[i]);
        if (tehai[i] == 0 || k == 0) continue;
        TehaiArray rest{};
        int m = 0;
        for (int s = 0; s < 14; ++s)
            if (s != i && tehai[s] != 0) rest[m++] = tehai[s];
        HaiList16 waits;
        if (MJLogicSys::CalcTempaiEveryKind(rest, waits, furo, true) > 0) kinds.push_back(k);
    }
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    HaiList16 out{};
    for (size_t i = 0; i < kinds.size(); ++i) out[static_cast<int>(i)] = kinds[i];
    return out;
}

TEST(CalcTempai, CountTestKeepsEveryAnswerOfTheFullSearch) {
    MJLogicSys::ResetAll();
    platform::Random random(52052);
    int ready = 0, reaching = 0;
    const int rounds = 20000;
    for (int round = 0; round < rounds; ++round) {
        const RandomHand h = MakeNearlyReadyHand(random);
        for (bool quick : {false, true}) {
            HaiList16 fast, full;
            const int nFast = MJLogicSys::CalcTempai(h.tehai, fast, h.furo, quick);
            const int nFull = MJLogicSys::CalcTempaiEveryKind(h.tehai, full, h.furo, quick);
            ASSERT_EQ(nFast, nFull) << "round " << round << " quick " << quick;
            ASSERT_EQ(fast, full) << "round " << round << " quick " << quick;
            ready += !quick && nFull > 0;
        }
        // Every other hand with a drawn tile for the riichi discards.
        if (round % 2 != 0) continue;
        TehaiArray drawn = h.tehai;
        if (drawn[13] == 0) {
            const int copy = h.tehai[random.Range(0, 13)];
            drawn[13] = copy != 0 ? copy : 1;
        }
        HaiList16 reach;
        const int nReach = MJLogicSys::CalcReach(drawn, reach, h.furo);
        ASSERT_EQ(reach, ReachByFullSearch(drawn, h.furo)) << "round " << round;
        reaching += nReach > 0;
    }
    // The hands must reach the accepting paths often, or the comparison proves little.
    EXPECT_GT(ready, rounds / 4);
    EXPECT_GT(reaching, rounds / 8);
}

// The answers kept per seat follow every change of the seat's rows, however small: a new hand, one tile
// (the drawn slot alone, a red five for a plain one), a meld, and asks that change nothing.
TEST(SeatWaits, FollowEveryChangeOfTheSeatsTilesAndMelds) {
    MJLogicSys::ResetAll();
    platform::Random random(2052);
    int ready = 0;
    for (int round = 0; round < 6000; ++round) {
        const int seat = random.Range(0, 4);
        TehaiArray& tehai = MJLogicSys::TEHAI[seat];
        FuroHaiArray& furo = MJLogicSys::FURO_HAI[seat];
        switch (random.Range(0, 5)) {
            case 0: {
                const RandomHand h = MakeNearlyReadyHand(random);
                tehai = h.tehai;
                furo = h.furo;
                break;
            }
            case 1:
                tehai[13] = random.Range(0, 3) == 0 ? 0 : tehai[random.Range(0, 13)];
                break;
            case 2: {
                int& t = tehai[random.Range(0, 14)];
                t = (t & 15) == 5 && t < 48 ? t ^ MJLogicSys::AKA_BIT : MakeNearlyReadyHand(random).tehai[0];
                break;
            }
            case 3:
                furo = MakeNearlyReadyHand(random).furo;
                break;
            default:
                break;
        }
        HaiList16 kept, reference, keptReach, referenceReach;
        const int n = MJLogicSys::SeatWaits(seat, kept);
        ASSERT_EQ(n, MJLogicSys::CalcTempaiEveryKind(tehai, reference, furo, false)) << "round " << round;
        ASSERT_EQ(kept, reference) << "round " << round;
        const int nReach = MJLogicSys::SeatReach(seat, keptReach);
        ASSERT_EQ(nReach, MJLogicSys::CalcReach(tehai, referenceReach, furo)) << "round " << round;
        ASSERT_EQ(keptReach, referenceReach) << "round " << round;
        ready += n > 0;
    }
    EXPECT_GT(ready, 1000);
}

}  // namespace
}  // namespace morvane::mahjong
