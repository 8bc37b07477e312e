/*
 * Checks the wall's contents, its shuffle, the dead wall split and both kinds of draw. The tests
 * work on the one Yama instance and on the static tables of MJLogicSys, so each creates a
 * ScriptedTable first and then sets up the wall it needs. Shuffles are driven by seeded
 * generators, and the draw tests load hand-written walls through SetupWithData so that each
 * expected code is known.
 */
#include "mahjong/rules/Yama.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/ScriptedTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

TEST(Yama, BuildsTheFullSetWithOneRedFivePerSuit) {
    test::ScriptedTable table;
    Yama& yama = Yama::Instance();
    yama.Clear();
    yama.SetupYama();
    EXPECT_EQ(yama.Rest(), 136);
    int byKind[64] = {};
    int reds = 0;
    for (int code : yama.yama()) {
        // Kind leaves out the red flag, so a red five counts as one of the four tiles of its kind.
        byKind[MahjongConst::Kind(code)]++;
        if (code & MahjongConst::AKAHAI_BIT) {
            ++reds;
            EXPECT_EQ(code & 0x0F, 5);
        }
    }
    for (int kind : S::HAIDAT) EXPECT_EQ(byKind[kind], 4) << kind;
    EXPECT_EQ(reds, 3);
}

TEST(Yama, ShufflesByFisherYatesFromTheInjectedGenerator) {
    test::ScriptedTable table;
    Yama& yama = Yama::Instance();
    platform::Random random(42);
    yama.SetRandom(&random);
    yama.SetupYama();
    std::vector<int> shuffled = yama.yama();

    // The same layout from the same seed: position i swaps with a uniform position in [i, 136).
    platform::Random replay(42);
    // The second generator starts from the same seed, so an equal wall shows that the order
    // depends on nothing but the generator.
    yama.SetRandom(&replay);
    yama.Clear();
    yama.SetupYama();
    EXPECT_EQ(yama.yama(), shuffled);

    std::vector<int> ordered;
    for (int pass = 0; pass < 4; ++pass) {
        for (int suit = 0; suit < 3; ++suit) {
            for (int n = 1; n <= 9; ++n)
                ordered.push_back((suit * 16 + n) | (pass == 0 && n == 5 ? 0x8000 : 0));
        }
        for (int k = 49; k <= 55; ++k) ordered.push_back(k);
    }
    platform::Random reference(42);
    // The reference repeats the swaps on a separately built layout, so a change to the building
    // order or to the range of the draws shows up here.
    for (int i = 0; i < 136; ++i) std::swap(ordered[i], ordered[reference.Range(i, 136)]);
    EXPECT_EQ(shuffled, ordered);
    // The wall outlives this test and holds only a pointer to the local generator, so it must go
    // back to its own before that generator is destroyed.
    yama.SetRandom(nullptr);
}

TEST(Yama, TheShuffleIsUnbiased) {
    // The red 5 characters starts at position 4. A shuffle that swaps with the whole wall sends it to
    // positions 0-3 about 1.35 times as often as to any other four positions; an unbiased one does not.
    test::ScriptedTable table;
    Yama& yama = Yama::Instance();
    platform::Random random(7);
    yama.SetRandom(&random);
    const int rounds = 20000;
    int front = 0;
    for (int r = 0; r < rounds; ++r) {
        yama.SetupYama();
        for (int position = 0; position < 4; ++position) front += yama.yama()[position] == 0x8005;
    }
    const double expected = rounds * 4.0 / 136.0;
    // Expected is 20000 * 4 / 136, about 588, with a tolerance of about 88. The biased shuffle
    // would give roughly 794 and fail.
    EXPECT_NEAR(front, expected, expected * 0.15);
    yama.SetRandom(nullptr);
}

TEST(Yama, SplitsTheDeadWallInPairsFromTheEnd) {
    test::ScriptedTable table;
    Yama& yama = Yama::Instance();
    yama.SetupYama();
    yama.SetupWampai();
    EXPECT_EQ(yama.Rest(), 122);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(S::WAMPAI[2 * k], yama.IndexOf(134 - 2 * k));
        EXPECT_EQ(S::WAMPAI[2 * k + 1], yama.IndexOf(135 - 2 * k));
    }
    // Slot 4 belongs to pair k = 2, hence 134 - 4 = 130. Slot 13 is the second of pair k = 6,
    // hence 135 - 12 = 123.
    EXPECT_EQ(S::WAMPAI[4], yama.IndexOf(130));
    EXPECT_EQ(S::WAMPAI[13], yama.IndexOf(123));
    EXPECT_EQ(yama.IndexOf(136), 0);
    EXPECT_EQ(yama.IndexOf(-1), 0);
}

TEST(Yama, LiveDrawsCountDownAndStopAtAnEmptyWall) {
    test::ScriptedTable table;
    Yama& yama = Yama::Instance();
    std::vector<int> wall(136, 0);
    wall[0] = 0x8005;
    wall[1] = MahjongConst::UNKNOWN_HAI;
    wall[2] = 0x40;  // no kind: counts as empty
    std::vector<int> wampai(14, 0);
    wampai[0] = 9;
    ASSERT_TRUE(yama.SetupWithData(wall, wampai, 0, 3));
    const int fives = S::HAI_COUNT[1][5];
    EXPECT_EQ(yama.Tsumo(1), 0x8005);
    EXPECT_EQ(S::HAI_COUNT[1][5], fives - 1);
    // Seat 1 drew, but the new rest of 2 is written to the other seats as well.
    EXPECT_EQ(S::YAKU_DATA[3].REST, 2);
    const int before = S::HAI_COUNT[1][63];
    EXPECT_EQ(yama.Tsumo(1), MahjongConst::UNKNOWN_HAI);
    EXPECT_EQ(S::HAI_COUNT[1][63], before);
    EXPECT_EQ(yama.Tsumo(1), 0);
    EXPECT_EQ(yama.Rest(), 0);
    // The code without a kind still moved the pointer to 3. The next call meets rest 0 and must
    // move nothing.
    EXPECT_EQ(yama.yamaPtr, 3);
    EXPECT_EQ(yama.Tsumo(1), 0);
    EXPECT_EQ(yama.yamaPtr, 3);
    EXPECT_EQ(yama.Rest(), 0);
}

TEST(Yama, ReplacementDrawsEmptyTheirSlotsAndLowerRest) {
    test::ScriptedTable table;
    Yama& yama = Yama::Instance();
    std::vector<int> wampai(14, 0);
    wampai[1] = 33;
    wampai[3] = 41;
    ASSERT_TRUE(yama.SetupWithData(std::vector<int>(136, 1), wampai, 0, 69));
    // Slots 0 and 2 are empty and get skipped. Two successful draws take rest from 69 to 67, and
    // the failed third leaves it there.
    EXPECT_EQ(yama.WampaiTsumo(2), 33);
    EXPECT_EQ(S::WAMPAI[1], 0);
    EXPECT_EQ(yama.WampaiTsumo(2), 41);
    EXPECT_EQ(yama.Rest(), 67);
    EXPECT_EQ(yama.WampaiTsumo(2), MahjongConst::UNKNOWN_HAI);
    EXPECT_EQ(yama.Rest(), 67);
}

TEST(Yama, RefusesAServerWallItCannotHold) {
    test::ScriptedTable table;
    Yama& yama = Yama::Instance();
    EXPECT_FALSE(yama.SetupWithData(std::vector<int>(136, 1), std::vector<int>(13, 0), 0, 69));
    // Position 136, just behind the last tile, would still be accepted as a used-up wall, so 137
    // is the first one refused.
    EXPECT_FALSE(yama.SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, 0), 137, 69));
    EXPECT_FALSE(yama.SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, 0), -1, 69));
    // A rest larger than the wall behind the pointer draws nothing past its end.
    ASSERT_TRUE(yama.SetupWithData(std::vector<int>(2, 1), std::vector<int>(14, 0), 1, 69));
    EXPECT_EQ(yama.Tsumo(0), 1);
    EXPECT_EQ(yama.Tsumo(0), 0);
}

}  // namespace
}  // namespace morvane::mahjong
