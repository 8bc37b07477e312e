#include <gtest/gtest.h>

#include <vector>

#include "mahjong/testing/CpuTable.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

// The acting seat is 1; the others are 0, 2 and 3 (list positions 0, 1, 2).
class Defence : public ::testing::Test {
protected:
    void SetUp() override {
        S::WHO = 1;
        for (auto& row : S::HAI_COUNT) row.Fill(2);
        for (auto& row : S::SUTEHAI) row.Fill(0);
        table.Hand(1, "2468m2468p2468s1z2z");
    }
    void Search() { S::AmpaiSearch(S::THINK_BUFF[1], S::YAKU_DATA[1]); }
    std::vector<std::pair<int, int>> Safety() {
        std::vector<std::pair<int, int>> list;
        for (const auto& e : S::SAFETY_HAI) {
            if (e[0] == 0) break;
            list.emplace_back(e[0], e[1]);
        }
        return list;
    }
    test::CpuTable table;
};

TEST_F(Defence, WithoutRiichiTheListFollowsVisibility) {
    // North: three visible (hidden 1, none in hand); the latest hand discard of seat 2 is 5m.
    S::HAI_COUNT[1][Hai("4z")] = 1;
    S::STATUS_TEDASHISHA = 2;
    S::STATUS_TEDASHI[2] = Hai("5m");
    Search();
    const auto list = Safety();
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0], std::make_pair(Hai("4z"), int{S::SR_3KIRE}));
    EXPECT_EQ(list[1], std::make_pair(Hai("5m"), int{S::SR_LSTEDASHI}));
    // Suji of the 5m (2m and 8m) follow later, every honour at the end.
    bool suji2 = false, suji8 = false, white = false;
    for (const auto& e : list) {
        suji2 |= e == std::make_pair(Hai("2m"), int{S::SR_LSTEDASHI_S});
        suji8 |= e == std::make_pair(Hai("8m"), int{S::SR_LSTEDASHI_S});
        white |= e.first == Hai("5z");
    }
    EXPECT_TRUE(suji2 && suji8 && white);
}

TEST_F(Defence, AllFourVisibleFiveListsThreeAndSeven) {
    S::HAI_COUNT[1][Hai("5p")] = 0;
    Search();
    bool three = false, seven = false;
    for (const auto& e : Safety()) {
        three |= e == std::make_pair(Hai("3p"), int{S::SR_4WALL});
        seven |= e == std::make_pair(Hai("7p"), int{S::SR_4WALL});
    }
    EXPECT_TRUE(three && seven);
}

TEST_F(Defence, AgainstOneRiichiItsDiscardsComeFirstAfterVisibleHonours) {
    // No honour is partly visible, so the riichi seat's discards lead the list.
    for (int h = Hai("1z"); h <= Hai("7z"); ++h) S::HAI_COUNT[1][h] = 4;
    S::THINK_BUFF[1].DANGER[3] = 1;
    S::SUTEHAI[3][0] = Hai("9s");
    S::SUTEHAI[3][1] = Hai("5p");
    Search();
    const auto list = Safety();
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0], std::make_pair(Hai("9s"), int{S::SR_RGENBUTSU}));
    EXPECT_EQ(list[1], std::make_pair(Hai("5p"), int{S::SR_RGENBUTSU}));
    bool two = false, eight = false;
    for (const auto& e : list) {
        two |= e == std::make_pair(Hai("2p"), int{S::SR_RGENGUTSU_S});
        eight |= e == std::make_pair(Hai("8p"), int{S::SR_RGENGUTSU_S});
    }
    EXPECT_TRUE(two && eight) << "suji of the riichi seat's 5p";
    // Fold level 0 throws the safest listed tile held: 2p (its suji) is in the hand, 9s and 5p are not.
    EXPECT_EQ(S::OriHaiSearch(S::YAKU_DATA[1], S::TEHAI[1], 0), Hai("2p"));
}

TEST_F(Defence, AgainstTwoRiichiNothingIsSafe) {
    S::THINK_BUFF[1].DANGER[2] = 1;
    S::THINK_BUFF[1].DANGER[3] = 1;
    S::SUTEHAI[2][0] = Hai("2m");
    S::SUTEHAI[3][0] = Hai("2m");
    Search();
    EXPECT_TRUE(Safety().empty());
    EXPECT_EQ(S::OriHaiSearch(S::YAKU_DATA[1], S::TEHAI[1], 0), 0);
}

TEST_F(Defence, FoldLevelsPickFromTheCandidates) {
    S::THINK_BUFF[1].DANGER[3] = 1;
    S::SUTEHAI[3][0] = Hai("4m");
    Search();
    S::SUTE.Fill(0);
    S::SUTE[0] = Hai("6p") | 0x4000;
    S::SUTE[1] = Hai("4m");
    // Level 1 and 2 swap in the safe candidate with its flags; level 0 folds to the safest held tile.
    EXPECT_EQ(S::OriHaiSearch(S::YAKU_DATA[1], S::TEHAI[1], 2), Hai("4m"));
    S::SUTE[1] = 0;
    EXPECT_EQ(S::OriHaiSearch(S::YAKU_DATA[1], S::TEHAI[1], 2), 0)
        << "no safe candidate: level 2 keeps the choice";
    S::SUTE[0] = Hai("4m") | 0x4000;
    EXPECT_EQ(S::OriHaiSearch(S::YAKU_DATA[1], S::TEHAI[1], 1), Hai("4m") | 0x4000);
    EXPECT_EQ(S::safe_reason[1][1], S::SR_RGENBUTSU) << "slot 1 holds the 4m";
}

TEST_F(Defence, FoldLevelFromTheTable) {
    S::THINK_TYPE = 0;
    S::STATUS_RANK[1] = 0;
    MJLogicYaku yaku;
    yaku.REST = 40;
    EXPECT_EQ(S::GetOriLevel(yaku), 5);
    EXPECT_EQ(S::ori_reason[1], 1);
    yaku.REST = 4;  // rest class 2, top seat, stage 3, non-dealer: a = 0
    EXPECT_EQ(S::GetOriLevel(yaku), 2);
    EXPECT_EQ(S::ori_level[1], 2);
    S::THINK_TYPE = 1;
    EXPECT_EQ(S::GetOriLevel(yaku), 0);
}

}  // namespace
}  // namespace morvane::mahjong
