#include <gtest/gtest.h>

#include <utility>
#include <string>
#include <vector>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/TestHands.h"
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
    EXPECT_EQ(Waits("1112345678999m"), Hais("123456789m"));             // nine gates
    EXPECT_EQ(Waits("1122m3344p5566s7z"), Hais("7z"));                  // seven pairs
    EXPECT_EQ(Waits("112233m445566p7z"), Hais("7z"));                   // also a normal hand: listed once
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
    const int kinds[34] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                           33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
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
                if (random.Range(0, 2) == 0 && k < 48 && (k & 15) <= 7) ++c[k], ++c[k + 1], ++c[k + 2];
                else c[k] += 3;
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
        // The specified differences: a kind the hand holds four times is no wait, and a closed hand
        // with four identical honours is searched only as seven pairs and thirteen orphans.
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
        for (int i = 12; i > 0; --i) std::swap(tiles[static_cast<size_t>(i)], tiles[static_cast<size_t>(random.Range(0, i + 1))]);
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

}  // namespace
}  // namespace morvane::mahjong
