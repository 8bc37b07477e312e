/*
 * Tests a seat's queries, call options and tile changes against the engine's static arrays. A test
 * writes a hand with SetSeat, calls the Player and checks the outcome in the Player, in S and in
 * the table's FieldData. In the hand strings a suit letter follows its digits, 0 is a red five,
 * and the groups starting with p and a are pons and closed kans. Some tests then write single
 * array slots directly to reach a state without playing up to it.
 */
#include "mahjong/rules/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/Refusal.h"
#include "mahjong/testing/ScriptedTable.h"
#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;
using S = MJLogicSys;
using test::Hai;
using test::Hais;
using test::SetSeat;

// googletest builds a new fixture object for each test, so each one starts with its own table.
struct SeatTest : ::testing::Test {
    test::ScriptedTable table;
    Player& P(int seat) { return table.P(seat); }
    FieldData& field() { return table.field(); }
    void Discards(int seat, const std::string& tiles) {
        // Emptied first, or a shorter row would keep the tail of the one before it.
        S::SUTEHAI[seat].Fill(0);
        int slot = 0;
        for (int code : Hais(tiles)) S::SUTEHAI[seat][slot++] = code;
    }
};

TEST_F(SeatTest, ChiOptionsCoverEveryShapeAndKeepRedFivesApart) {
    SetSeat(1, "2356m123p456s789s");
    // Pairs are tried in slot order, so 2-3 comes first, then 3-5, then 5-6, which fixes the order
    // checked below.
    auto options = P(1).CalcChiNakiPattern(Hai("4m"));
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].type, NakiPattern::CHI_RYANMEN);
    EXPECT_EQ(options[1].type, NakiPattern::CHI_KANCHAN);
    EXPECT_EQ(options[2].type, NakiPattern::CHI_RYANMEN);
    EXPECT_EQ(S::TEHAI[1][options[1].haiIndex1], Hai("3m"));
    EXPECT_EQ(S::TEHAI[1][options[1].haiIndex2], Hai("5m"));
    EXPECT_EQ(options[0].haiId, Hai("4m"));

    // 4-5 and 4-red5 are two options; 12 on a 3 and 89 on a 7 are edge waits.
    SetSeat(1, "450m12p89p1234s57z");
    EXPECT_EQ(P(1).CalcChiNakiPattern(Hai("6m")).size(), 2u);
    auto edge = P(1).CalcChiNakiPattern(Hai("3p"));
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_EQ(edge[0].type, NakiPattern::CHI_PENCHAN);
    edge = P(1).CalcChiNakiPattern(Hai("7p"));
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_EQ(edge[0].type, NakiPattern::CHI_PENCHAN);
}

TEST_F(SeatTest, CheckCanChiByNumbersAndSuit) {
    // Slots follow the string: 1m 2m 3m 5m in 0-3, 3p in 4, 4s 6s in 5 and 6, the honours in 7 and
    // 8.
    SetSeat(0, "1235m3p46s11z");
    struct Case {
        const char* discard;
        int slot1, slot2;
        bool can;
    };
    const Case cases[] = {
        {"4m", 1, 2, true},   // 2 3 + 4
        {"4m", 2, 3, true},   // 3 5 + 4
        {"4m", 0, 1, false},  // 1 2 + 4
        {"4p", 1, 4, false},  // 2m 3p: another suit
        {"5s", 5, 6, true},   // 4 6 + 5
        {"1z", 7, 8, false},  // honours
    };
    for (const Case& c : cases)
        EXPECT_EQ(P(0).CheckCanChi(Hai(c.discard), c.slot1, c.slot2), c.can) << c.discard;
}

TEST_F(SeatTest, NagashiManganNeedsTenTerminalDiscardsUntouched) {
    // Nine terminals and honours here and ten in the next row: the limit lies between them.
    Discards(2, "19m19p19s123z");
    EXPECT_FALSE(P(2).isNagashiMangan());
    Discards(2, "19m19p19s1234z");
    EXPECT_TRUE(P(2).isNagashiMangan());
    S::SUTEHAI[2][4] |= C::NAKARE_BIT;
    EXPECT_FALSE(P(2).isNagashiMangan());
    // Ten fitting discards do not make up for one simple tile after them.
    Discards(2, "19m19p19s1234z5m");
    EXPECT_FALSE(P(2).isNagashiMangan());
    Discards(2, "19m19p19s1234z");
    S::SUTEHAI[2][3] |= C::TSUMOGIRI_BIT;  // a discard from the draw still counts
    EXPECT_TRUE(P(2).isNagashiMangan());
}

TEST_F(SeatTest, UserTypeByAccountNumber) {
    // The values sit on both sides of each boundary: 0 and 1, then 100000000 and 100000001.
    const std::pair<int, Player::USERTYPE> cases[] = {
        {0, Player::NORMAL}, {1, Player::HONNIN}, {100000000, Player::HONNIN}, {100000001, Player::GEININ}};
    for (auto [number, type] : cases) {
        P(3).userType = number;
        EXPECT_EQ(P(3).UserType(), type) << number;
    }
}

TEST_F(SeatTest, ClosedKanInRiichiOnlyWhenTheWaitsStay) {
    // 111m 456p 789s 23s 55z waits on 1s-4s; the fourth 1m does not change that.
    SetSeat(0, "111m456p789s23s55z1m");
    S::YAKU_DATA[0].REACH = 1;
    auto keep = P(0).CalcAnkanNakiPattern();
    ASSERT_EQ(keep.size(), 1u);
    EXPECT_EQ(keep[0].haiId, Hai("1m"));
    // The four copies lie in slots 0, 1, 2 and 13 and are listed in ascending order, so the drawn
    // one comes last.
    EXPECT_EQ(keep[0].haiIndex4, 13);
    // 111m 23m 456p 789s 55z waits on 1m, 4m and 5z; a kan of the 1m leaves two waits.
    SetSeat(0, "11123m456p789s55z1m");
    EXPECT_TRUE(P(0).IsChangeAgariHaiByKan(Hai("1m")));
    EXPECT_TRUE(P(0).CalcAnkanNakiPattern().empty());
    // Outside riichi the waits are not compared, so the same four tiles are an option again.
    S::YAKU_DATA[0].REACH = 0;
    EXPECT_EQ(P(0).CalcAnkanNakiPattern().size(), 1u);
}

TEST_F(SeatTest, AddedKanOptionsComeFromThePons) {
    SetSeat(0, "23m456p78s7z p111z p777z");
    auto options = P(0).CalcKakanNakiPattern();
    ASSERT_EQ(options.size(), 1u);
    // The 7z is the drawn tile in slot 13. The pon of 1z gives nothing because no 1z is in hand.
    EXPECT_EQ(options[0].haiIndex1, 13);
    EXPECT_EQ(options[0].haiId, Hai("7z"));
}

TEST_F(SeatTest, DealerFirstDiscardIsNotFromTheDraw) {
    S::OYA = 0;
    // While the dealer's ICHIJUN is set, a discard from slot 13 goes without TSUMOGIRI_BIT; once
    // it is cleared, the same slot gets the bit.
    S::YAKU_DATA[0].ICHIJUN = true;
    SetSeat(0, "123m456p789s1234z5z");
    ASSERT_TRUE(P(0).Sutehai(13));
    EXPECT_EQ(S::SUTEHAI[0][0], Hai("5z"));
    EXPECT_EQ(field().ronTargetHai, Hai("5z"));
    S::YAKU_DATA[0].ICHIJUN = false;
    S::TEHAI[0][13] = Hai("6z");
    ASSERT_TRUE(P(0).Sutehai(13));
    EXPECT_EQ(S::SUTEHAI[0][1], Hai("6z") | C::TSUMOGIRI_BIT);
    EXPECT_EQ(field().lastSutehaiIndex, 1);
    EXPECT_EQ(field().lastPlayerIndex, 0);
    // Every other seat has seen both tiles.
    EXPECT_EQ(S::HAI_COUNT[1][Hai("6z")], 3);
    // The discarder's own count is not lowered by its discard.
    EXPECT_EQ(S::HAI_COUNT[0][Hai("6z")], 4);
}

TEST_F(SeatTest, RiichiDiscardsTheDrawnTileWhateverIsAsked) {
    SetSeat(1, "123m456p789s1234z5z");
    S::YAKU_DATA[1].REACH = 1;
    // Slot 0 is asked for, yet the 5z of slot 13 must go and the 1m must stay. Kind drops the flag
    // bits before the comparison.
    ASSERT_TRUE(P(1).Sutehai(0));
    EXPECT_EQ(C::Kind(S::SUTEHAI[1][0]), Hai("5z"));
    EXPECT_EQ(S::TEHAI[1][0], Hai("1m"));
}

TEST_F(SeatTest, RiichiDeclarationMarksItsDiscard) {
    SetSeat(1, "123m456p789s1234z5z");
    // With position 0 taken, the declaration lands at 1, which neither the unset -1 nor a plain 0
    // could pass for.
    S::SUTEHAI[1][0] = Hai("9m");
    ASSERT_TRUE(P(1).Reach(9));
    EXPECT_EQ(P(1).reachHaiIndex, 1);
    EXPECT_TRUE(S::YAKU_DATA[1].IPPATSU);
    EXPECT_EQ(S::YAKU_DATA[1].REACH, 0);  // set only when the riichi is confirmed
}

TEST_F(SeatTest, ChiSetsTheSwapCallTiles) {
    struct Case {
        const char* discard;
        const char* pair;
        int kuikae0, kuikae1;
    };
    // 4-5 completes with a 3 or a 6, so calling the 3 bars both. 4-6 takes only the 5. 1-2 has
    // nothing below it, which leaves 0 in kuikae0 and the called 3 in kuikae1.
    const Case cases[] = {{"3m", "45m", 3, 6}, {"5m", "46m", 5, 0}, {"3m", "12m", 0, 3}};
    for (const Case& c : cases) {
        // Each case needs its own table: a chi fills a meld group and raises F_COUNT, while the
        // checks below expect group 0 and a count of 1.
        test::ScriptedTable fresh;
        SetSeat(1, std::string(c.pair) + "456p789s1234z");
        S::SUTEHAI[0][0] = Hai(c.discard);
        ASSERT_TRUE(fresh.P(1).Chi(Hai(c.discard), 0, 1, 0, 0));
        EXPECT_EQ(fresh.P(1).kuikae0, c.kuikae0) << c.discard << c.pair;
        EXPECT_EQ(fresh.P(1).kuikae1, c.kuikae1) << c.discard << c.pair;
        // The called tile stands first in the meld with NAKARE_BIT, and the same bit marks it in
        // the discarder's row.
        EXPECT_EQ(S::FURO_HAI[1][0], Hai(c.discard) | C::NAKARE_BIT);
        EXPECT_EQ(S::FURO_TYPE[1][0], C::CHI);
        EXPECT_EQ(S::SUTEHAI[0][0], Hai(c.discard) | C::NAKARE_BIT);
        EXPECT_EQ(S::YAKU_DATA[1].F_COUNT, 1);
        // Sorted over 14 slots: the gaps at the front, the highest tile in slot 13.
        EXPECT_EQ(S::TEHAI[1][0], 0);
        EXPECT_EQ(S::TEHAI[1][13], Hai("4z"));
    }
}

TEST_F(SeatTest, ChiFromAnotherSeatOrOnAnHonourChangesNothing) {
    SetSeat(1, "45m456p789s1234z");
    const TehaiArray before = S::TEHAI[1];
    // Seat 1 may chi only from seat 0, its kamicha at (1 + 3) % 4. Seat 2 is refused although 4-5
    // fits the 3m.
    EXPECT_FALSE(P(1).Chi(Hai("3m"), 0, 1, 0, 2));
    // Here the seat is the right one and the honour tile is the reason for the refusal.
    EXPECT_FALSE(P(1).Chi(Hai("1z"), 0, 1, 0, 0));
    EXPECT_EQ(S::TEHAI[1], before);
    EXPECT_EQ(S::FURO_HAI[1][0], 0);
}

TEST_F(SeatTest, PonAndOpenKanPutTheCalledTileByItsDirection) {
    SetSeat(0, "55m777p789s1234z");
    S::SUTEHAI[2][3] = Hai("5m");
    ASSERT_TRUE(P(0).Pon(Hai("5m"), 3, 2));  // from across
    // A call from across puts the called tile in the middle, position 1, with the caller's own
    // tiles on both sides.
    EXPECT_EQ(S::FURO_HAI[0][1], Hai("5m") | C::NAKARE_BIT);
    EXPECT_EQ(S::FURO_HAI[0][0], Hai("5m"));
    EXPECT_EQ(S::FURO_HAI[0][2], Hai("5m"));
    EXPECT_EQ(P(0).kuikae0, Hai("5m"));
    // Seat 1 newly sees the two 5m that left the caller's hand, 4 - 2 = 2. The called tile was
    // written straight into the row, so it was not counted there.
    EXPECT_EQ(S::HAI_COUNT[1][5], 2);

    S::SUTEHAI[1][0] = Hai("7p");
    ASSERT_TRUE(P(0).Minkan(Hai("7p"), 0, 1));  // from the right
    // The second group starts at 5, so position 8 is its fourth tile, the place for a call from
    // the right.
    EXPECT_EQ(S::FURO_HAI[0][8], Hai("7p") | C::NAKARE_BIT);
    for (int p = 5; p < 8; ++p) EXPECT_EQ(S::FURO_HAI[0][p], Hai("7p"));
    EXPECT_EQ(S::FURO_TYPE[0][1], C::MINKAN);
    // The kan shows all four tiles, which leaves none unseen for any seat.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(S::HAI_COUNT[seat][Hai("7p")], 0);
    EXPECT_EQ(field().totalKan, 1);
    EXPECT_EQ(P(0).kanCount, 1);
    EXPECT_EQ(S::YAKU_DATA[0].F_COUNT, 2);
}

TEST_F(SeatTest, ClosedKanShowsTheRedFiveSecond) {
    SetSeat(2, "0555p789s1234z11m6p");
    ASSERT_TRUE(P(2).Ankan(Hai("5p")));
    EXPECT_EQ(S::FURO_HAI[2][0], Hai("5p"));
    EXPECT_EQ(S::FURO_HAI[2][1], Hai("0p"));
    EXPECT_EQ(S::FURO_TYPE[2][0], C::ANKAN);
    // A closed kan raises ankanCount and leaves F_COUNT alone; FuroCount adds the two.
    EXPECT_EQ(S::YAKU_DATA[2].F_COUNT, 0);
    EXPECT_TRUE(P(2).IsMenzen());
    // The kan tile becomes the ron target, with the table marked as open to robbing a closed kan.
    EXPECT_EQ(field().chankanDat, C::CHANKAN_ANKAN);
    EXPECT_EQ(field().ronTargetHai, Hai("5p"));
    EXPECT_EQ(P(2).ankanCount, 1);
    EXPECT_EQ(P(2).FuroCount(), 1);
}

TEST_F(SeatTest, AddedKanTurnsThePonIntoAKan) {
    SetSeat(3, "23m456p789s55z1z p111z");
    ASSERT_TRUE(P(3).Kakan(Hai("1z")));
    EXPECT_EQ(S::FURO_TYPE[3][0], C::MINKAN);
    // The added tile goes to position 4 and position 3 stays empty, unlike the open kan from the
    // right, which fills positions 0-3. Both have the type MINKAN.
    EXPECT_EQ(S::FURO_HAI[3][4], Hai("1z"));
    EXPECT_EQ(S::FURO_HAI[3][3], 0);
    EXPECT_EQ(S::TEHAI[3][13], 0);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(S::HAI_COUNT[seat][Hai("1z")], 0);
    EXPECT_EQ(field().chankanDat, C::CHANKAN_KAKAN);
    EXPECT_EQ(field().lastPlayerIndex, 3);
}

TEST_F(SeatTest, SortingPutsRedFivesFirstAndFillsGapsFromTheDraw) {
    TehaiArray hand{};
    const std::vector<int> tiles = Hais("5m3m0m1z9p");
    for (size_t i = 0; i < tiles.size(); ++i) hand[static_cast<int>(i) + 2] = tiles[i];
    hand[13] = Hai("2m");
    Player::SortTehai(hand);
    // The drawn tile has moved into a gap among slots 0-12, so slot 13 ends empty.
    EXPECT_EQ(hand[13], 0);
    const std::vector<int> expected = Hais("2m3m0m5m9p1z");
    // Empty slots sort lowest: six tiles in slots 0-12 leave seven gaps in front, 0-6, and the
    // tiles in 7-12.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(hand[i], 0) << i;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(hand[static_cast<int>(7 + i)], expected[i]) << i;
}

// The sort as it stood, twelve bubble passes over the 13 slots after the gaps are filled from the end,
// against the one that moves each tile into place: random hands with gaps, red fives and a drawn tile.
TEST_F(SeatTest, SortingOrdersAsTheBubblePasses) {
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 rng(13);
    // Doubling the kind leaves room for a red five just below the plain one: 4m is 8, red 5m is 9,
    // 5m is 10. An empty slot is 0.
    auto key = [](int code) {
        return code == 0 ? 0 : 2 * C::Kind(code) - ((code & C::AKAHAI_BIT) != 0 ? 1 : 0);
    };
    for (int round = 0; round < 3000; ++round) {
        TehaiArray hand{};
        for (int i = 0; i < 14; ++i) {
            if (rng() % 5 == 0) continue;
            int code = static_cast<int>(rng() % 3) * 16 + 1 + static_cast<int>(rng() % 9);
            if (rng() % 4 == 0) code = 49 + static_cast<int>(rng() % 7);
            // Honour 53 also has number 5, and the test for code < 48 keeps the red bit off it.
            if ((code & 0x0F) == 5 && code < 48 && rng() % 2 == 0) code |= C::AKAHAI_BIT;
            hand[i] = code;
        }
        // A sorted hand with its discard's gap and a drawn tile, as play leaves it, or any order.
        if (round % 2 == 0) {
            std::sort(hand.begin(), hand.begin() + 13, [&](int a, int b) { return key(a) < key(b); });
            hand[static_cast<int>(rng() % 13)] = 0;
        }
        TehaiArray reference = hand;
        // Each gap takes the tile from the highest occupied slot, so a drawn tile goes to the
        // first gap.
        for (int i = 0; i < 13; ++i) {
            if (reference[i] != 0) continue;
            for (int j = 13; j > i; --j) {
                if (reference[j] == 0) continue;
                reference[i] = reference[j];
                reference[j] = 0;
                break;
            }
        }
        for (int pass = 0; pass < 12; ++pass) {
            for (int k = 0; k + 1 < 13; ++k) {
                if (key(reference[k]) > key(reference[k + 1])) std::swap(reference[k], reference[k + 1]);
            }
        }
        Player::SortTehai(hand);
        // Equal keys mean equal codes here, so the two sorts cannot differ in how they order ties.
        ASSERT_EQ(hand, reference) << "round " << round;
    }
}

TEST_F(SeatTest, FuritenFromOwnDiscards) {
    SetSeat(1, "123m456p789s23s55z");
    EXPECT_FALSE(P(1).IsFuriten());
    S::SUTEHAI[1][0] = Hai("4s") | C::NAKARE_BIT;  // a discard taken by a call still counts
    EXPECT_TRUE(P(1).IsFuriten());
    // isAgarihai does not look at discards: 1s still completes the hand although the 4s in the row
    // makes the seat furiten.
    EXPECT_TRUE(P(1).isAgarihai(Hai("1s")));
    EXPECT_FALSE(P(1).isAgarihai(Hai("5s")));
}

TEST_F(SeatTest, HandQueries) {
    SetSeat(0, "0555m23p789s1z p666z");
    // The exact search passes over the red five in slot 0 and stops at the first plain one.
    EXPECT_EQ(P(0).IndexOfHai(Hai("5m")), 1);
    EXPECT_EQ(P(0).haiIndex(Hai("0m")), 0);
    EXPECT_EQ(P(0).IndexOfHai(Hai("0p")), -1);
    EXPECT_EQ(P(0).haiIndex(Hai("6z")), -1);
    S::TEHAI[0][13] = Hai("5m");
    EXPECT_EQ(P(0).haiIndex(Hai("0m") | C::TSUMOGIRI_BIT), 13);  // no exact code: the last of the kind
    // Four fives in slots 0-3, the red one included, plus the one just put in slot 13.
    EXPECT_EQ(P(0).HaiCount(Hai("5m")), 5);
    S::YAKU_DATA[0].RON = Hai("6z");
    // Three from the pon and one from RON; the hand itself holds none.
    EXPECT_EQ(P(0).haiCountContainsNaki(Hai("6z")), 4);
    EXPECT_EQ(P(0).NextFuroHaiIndex(), 5);
    EXPECT_FALSE(P(0).IsMenzen());
    EXPECT_FALSE(P(0).HasHai(Hai("9m") + 1));  // 9 + 1 is no tile
    SetSeat(1, "123m456p789s55z3s a1111m");
    EXPECT_TRUE(P(1).IsMenzen());  // a closed kan keeps the hand closed
}

TEST_F(SeatTest, ReadyDiscardsAndWaitCounts) {
    SetSeat(2, "123m456p789s23s55z7z");
    auto patterns = P(2).CalcTempaiPattern();
    // Throwing the 7z is the one discard that keeps the 2-3s wait with its pair and three runs.
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].haiIndex, 13);
    EXPECT_EQ(patterns[0].haiId, Hai("7z"));
    EXPECT_EQ(patterns[0].agariHaiList, (std::vector<int>{Hai("1s"), Hai("4s")}));
    EXPECT_EQ(P(2).CountAgariHai(), 2);
    EXPECT_EQ(S::TEHAI[2][13], Hai("7z"));  // restored
}

TEST(SeatDeathTest, TheTwentySixthDiscardIsRefused) {
    test::ScriptedTable table;
    // Fills slots 0-24, the whole row, so there is no free slot for the next discard.
    for (int slot = 0; slot < 25; ++slot) S::SUTEHAI[1][slot] = Hai("1z");
    SetSeat(1, "123m456p789s1234z5z");
    const auto sutehai = S::SUTEHAI;
    const auto tehai = S::TEHAI;
    EXPECT_REFUSED(EXPECT_FALSE(table.P(1).Sutehai(13)));
    EXPECT_EQ(S::SUTEHAI, sutehai);
    EXPECT_EQ(S::TEHAI, tehai);
}

TEST(SeatDeathTest, ASlotOutsideTheHandIsRefused) {
    test::ScriptedTable table;
    SetSeat(1, "123m456p789s1234z5z");
    const auto tehai = S::TEHAI;
    const auto furo = S::FURO_HAI;
    EXPECT_REFUSED(EXPECT_FALSE(table.P(1).Sutehai(14)));
    // The first slot is valid and the second is not, so Chi has to check both before it touches
    // the hand or the melds.
    EXPECT_REFUSED(EXPECT_FALSE(table.P(1).Chi(Hai("3m"), 0, 14, 0, 0)));
    EXPECT_EQ(S::TEHAI, tehai);
    EXPECT_EQ(S::FURO_HAI, furo);
}

}  // namespace
}  // namespace morvane::mahjong
