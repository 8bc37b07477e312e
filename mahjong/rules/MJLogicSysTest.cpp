#include "mahjong/rules/MJLogicSys.h"

#include <gtest/gtest.h>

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
