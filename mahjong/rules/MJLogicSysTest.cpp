#include "mahjong/rules/MJLogicSys.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong {
namespace {

using test::Hai;

TEST(MJLogicSys, HandStartClearsKeepScores) {
    MJLogicSys::ResetAll();
    MJLogicSys::STATUS_SCORE[2] = 31000;
    MJLogicSys::TEHAI[2][5] = Hai("5m");
    MJLogicSys::HAI_COUNT[2][5] = 1;
    MJLogicSys::clearBa();
    MJLogicSys::ClearCpu();
    MJLogicSys::ClearPlayers();
    EXPECT_EQ(MJLogicSys::STATUS_SCORE[2], 31000);
    EXPECT_EQ(MJLogicSys::TEHAI[2][5], 0);
    EXPECT_EQ(MJLogicSys::HAI_COUNT[2][5], 4);
    EXPECT_EQ(MJLogicSys::HAI_COUNT[2][10], 0);
    EXPECT_TRUE(MJLogicSys::YAKU_DATA[2].ICHIJUN);
    MJLogicSys::ClearForPlayGame();
    EXPECT_EQ(MJLogicSys::STATUS_SCORE[2], 0);
    EXPECT_EQ(MJLogicSys::STATUS_TYPE[2], 2);
}

TEST(MJLogicSys, SortsByKindStablyWithEmptySlotsLast) {
    TehaiArray t{};
    t[0] = Hai("0m");  // red 5m before a plain 5m keeps its place
    t[1] = 0;
    t[2] = Hai("5m");
    t[3] = Hai("1z");
    t[4] = Hai("2m");
    ASSERT_TRUE(MJLogicSys::sort0(t, 5));
    EXPECT_EQ(t[0], Hai("2m"));
    EXPECT_EQ(t[1], Hai("0m"));
    EXPECT_EQ(t[2], Hai("5m"));
    EXPECT_EQ(t[3], Hai("1z"));
    EXPECT_EQ(t[4], 0);
}

TEST(MJLogicSys, EvaluatesOnlyCompleteTileCounts) {
    MJLogicSys::ResetAll();
    test::SetWampai(0, 0);
    test::SetSeat(1, "23234m678p345s99s");
    MJLogicYaku d;
    d.REACH = 1;
    d.REST = 10;
    MJLogicSys::WHO = 1;
    // 13 tiles and no ron tile: no win, empty list.
    EXPECT_EQ(
        MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1], MJLogicSys::FURO_TYPE[1],
                                 MJLogicSys::WAMPAI, MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE),
        0);
    EXPECT_EQ(MJLogicSys::YAKU_LIST[0], 0);
    // With the ron tile: riichi and pinfu, 30 fu; the seat's row is not changed.
    d.RON = Hai("1m");
    EXPECT_EQ(
        MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1], MJLogicSys::FURO_TYPE[1],
                                 MJLogicSys::WAMPAI, MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE),
        2 << 8 | 30);
    EXPECT_EQ(MJLogicSys::TEHAI[1][13], 0);
}

// The round controller asks for the waits before it evaluates a ron: a riichi hand (any complete hand
// has han) with a tile that is none of its waits must never evaluate as a win.
TEST(MJLogicSys, NoTileOutsideTheWaitsCompletesAHand) {
    std::mt19937 rng(3123);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                           25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
    int ready = 0;
    for (int round = 0; round < 1500; ++round) {
        MJLogicSys::ResetAll();
        test::SetWampai(0, 0);
        // Four groups and a pair less one tile, a few tiles changed: ready hands and near misses, with
        // seven pairs and thirteen orphans among the changed ones.
        std::vector<int> tiles;
        for (int g = 0; g < 4; ++g) {
            const int k = kinds[pick(34)];
            const bool run = k < 48 && (k & 15) <= 7 && pick(2) == 0;
            for (int p = 0; p < 3; ++p) tiles.push_back(run ? k + p : k);
        }
        tiles.insert(tiles.end(), 2, kinds[pick(34)]);
        tiles.erase(tiles.begin() + pick(14));
        for (int c = pick(3); c > 0; --c) tiles[static_cast<size_t>(pick(13))] = kinds[pick(34)];
        int copies[64] = {};
        bool possible = true;
        for (int k : tiles) possible &= ++copies[k] <= 4;
        if (!possible) continue;
        for (int i = 0; i < 13; ++i) MJLogicSys::TEHAI[1][i] = tiles[static_cast<size_t>(i)];
        MJLogicSys::sort0(MJLogicSys::TEHAI[1], 13);
        HaiList16 waits{};
        ready += MJLogicSys::CalcTempai(MJLogicSys::TEHAI[1], waits, MJLogicSys::FURO_HAI[1], false) > 0;
        MJLogicSys::WHO = 1;
        for (int k : kinds) {
            bool wait = false;
            for (int w : waits) wait |= w != 0 && w == k;
            if (wait || copies[k] == 4) continue;
            MJLogicYaku d;
            d.REACH = 1;
            d.REST = 10;
            d.RON = k;
            const int value = MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1],
                                                       MJLogicSys::FURO_TYPE[1], MJLogicSys::WAMPAI,
                                                       MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE);
            ASSERT_EQ(value >> 8 & 0xFF, 0) << "round " << round << " tile " << k;
        }
    }
    EXPECT_GT(ready, 300);
}

TEST(MJLogicSys, ReadsFourCalledMeldsAndAPair) {
    MJLogicSys::ResetAll();
    test::SetWampai(0, 0);
    test::SetSeat(1, "5z c234m p777z c678p k2222s");
    MJLogicYaku d;
    d.RON = Hai("5z");
    d.REST = 10;
    MJLogicSys::WHO = 1;
    const int v =
        MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1], MJLogicSys::FURO_TYPE[1],
                                 MJLogicSys::WAMPAI, MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE);
    // Red dragon pon (1 han); fu 20 + 2 single wait + 2 dragon pair + 4 + 8.
    EXPECT_EQ(v, 1 << 8 | 36);
}

}  // namespace
}  // namespace morvane::mahjong
