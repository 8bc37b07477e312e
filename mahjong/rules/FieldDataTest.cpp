/*
 * Exercises the table state on a scripted table: the deal, the dora lookups, the ranking and the
 * seat arithmetic. Much of that state is static in MJLogicSys and Yama, so a test builds a
 * ScriptedTable first, writes the statics it needs and then asks the field or reads the statics
 * back. Tiles come from short names through Hai, where the digit 0 stands for a red five and z for
 * the honours.
 */
#include "mahjong/rules/FieldData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"
#include "mahjong/testing/ScriptedTable.h"
#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using test::Hai;

TEST(FieldData, DealsFromTheDealerInTurnOrder) {
    test::ScriptedTable table;
    S::OYA = 2;
    table.BeginHand();
    // Stack the wall so that each pass's tiles name the seat that should receive them.
    std::vector<int> wall(136, 0);
    // The deal takes three passes of four tiles per seat, then one tile each, then the dealer's
    // extra one. With dealer 2, position 20 gives (2 + 4 / 4) % 4 = seat 3, and position 50 gives
    // (2 + 2) % 4 = seat 0.
    for (int position = 0; position < 53; ++position) {
        int seat;
        if (position < 48) {
            seat = (2 + (position % 16) / 4) % 4;
        } else {
            seat = position == 52 ? 2 : (2 + position - 48) % 4;
        }
        wall[position] = Hai(std::to_string(seat + 1) + "z");
    }
    // Of the 122 live tiles 53 are dealt, which leaves the 69 expected in REST below.
    ASSERT_TRUE(Yama::Instance().SetupWithData(wall, std::vector<int>(14, 9), 0, 122));
    table.field().DealFromYama();
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(table.P(seat).HaiCount(Hai(std::to_string(seat + 1) + "z")), seat == 2 ? 14 : 13) << seat;
        // Slot 13 holds the drawn tile, so right after the deal it is filled for the dealer alone.
        EXPECT_EQ(S::TEHAI[seat][13] != 0, seat == 2);
        EXPECT_EQ(S::YAKU_DATA[seat].REST, 69);
    }
    EXPECT_EQ(Yama::Instance().yamaPtr, 53);
    // The first indicator (9 characters) is seen by every seat.
    EXPECT_EQ(S::HAI_COUNT[0][9], 3);
}

TEST(FieldData, RandomDealGivesThirteenTilesAndTheDealerFourteen) {
    test::ScriptedTable table;
    table.field().Haipai();
    int tiles = 0;
    for (int seat = 0; seat < 4; ++seat) tiles += table.P(seat).tehaiCount();
    // Four hands of 13 plus the dealer's extra tile make 53.
    EXPECT_EQ(tiles, 53);
    EXPECT_EQ(table.P(0).tehaiCount(), 14);
    EXPECT_EQ(Yama::Instance().Rest(), 69);
    // A non-dealer's hand is sorted over slots 0-12 and has no drawn tile.
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_LE(MahjongConst::Kind(S::TEHAI[1][slot]), MahjongConst::Kind(S::TEHAI[1][slot + 1]));
    // A filled slot 12 and an empty slot 13 together show that the hand ends exactly at its
    // thirteenth tile.
    EXPECT_NE(S::TEHAI[1][12], 0);
    EXPECT_EQ(S::TEHAI[1][13], 0);
}

TEST(FieldData, DoraOfAnIndicator) {
    struct Case {
        const char* indicator;
        const char* dora;
    };
    // The dora is the next tile within its own group: 9 wraps to 1 in a suit, north to east among
    // the winds and 7z to 5z among the dragons. A red five counts as a plain five, so 0p leads to
    // 6p.
    const Case cases[] = {{"9m", "1m"}, {"0p", "6p"}, {"8s", "9s"}, {"4z", "1z"},
                          {"3z", "4z"}, {"7z", "5z"}, {"5z", "6z"}};
    for (const Case& c : cases) EXPECT_EQ(FieldData::DoraHai(Hai(c.indicator)), Hai(c.dora)) << c.indicator;
    // The turned-over mark must be stripped before the next tile is worked out.
    EXPECT_EQ(FieldData::DoraHai(Hai("9p") | MahjongConst::DORAMEKURI_MARK), Hai("1p"));
}

TEST(FieldData, DoraLooksAtTheRevealedIndicatorsOnly) {
    test::ScriptedTable table;
    FieldData& field = table.field();
    S::WAMPAI.Fill(0);
    // The first indicator carries no mark and still counts. Indicators sit on the even slots from
    // 4, each with its ura on the odd slot after it.
    S::WAMPAI[4] = Hai("1m");
    S::WAMPAI[5] = Hai("1p");  // ura of the first
    S::WAMPAI[6] = Hai("2m") | MahjongConst::DORAMEKURI_MARK;
    S::WAMPAI[8] = Hai("3m") | MahjongConst::DORAMEKURI_MARK;
    S::WAMPAI[10] = Hai("4m");
    S::WAMPAI[9] = Hai("5p");  // ura of the second kan indicator
    // Two kans open slots 6 and 8 besides slot 4, so slot 10 stays out even though it holds a
    // tile.
    field.totalKan = 2;
    EXPECT_TRUE(field.IsDora(Hai("2m")));
    EXPECT_TRUE(field.IsDora(Hai("4m")));
    EXPECT_FALSE(field.IsDora(Hai("5m")));  // the fourth indicator is not counted with two kans
    EXPECT_TRUE(field.IsDora(Hai("0s")));   // a red five always is
    EXPECT_FALSE(field.IsDora(Hai("2p")));  // ura indicators are not looked at
    EXPECT_EQ(field.DoraCount(Hai("2p"), false), 0);
    EXPECT_EQ(field.DoraCount(Hai("2p"), true), 1);
    EXPECT_EQ(field.DoraCount(Hai("6p"), true), 1);
    EXPECT_EQ(field.DoraCount(Hai("0s"), true), 0);  // red fives add nothing here
    // With this rule value the ura indicators no longer count, even when the caller asks for them.
    S::MAH_RULE.RULE_DORA = 2;
    EXPECT_EQ(field.DoraCount(Hai("2p"), true), 0);
    // This counts the indicator tiles themselves, not the dora they point to: 3m lies face up on
    // slot 8.
    EXPECT_EQ(field.CountDoraHyojiHai(Hai("3m")), 1);
    EXPECT_EQ(field.CountDoraHyojiHai(Hai("4m")), 0);  // not turned over
}

TEST(FieldData, RanksByScoreWithTheLowerSeatFirstOnTies) {
    test::ScriptedTable table;
    const int scores[4] = {25000, 30000, 25000, 20000};
    for (int seat = 0; seat < 4; ++seat) table.P(seat).SetPoints(scores[seat]);
    table.field().UpdateRanking();
    // Seats 0 and 2 tie on 25000 behind seat 1, so seat 0 takes rank 1 and seat 2 rank 2.
    const int ranks[4] = {1, 0, 2, 3};
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(table.P(seat).ranking(), ranks[seat]) << seat;
}

TEST(FieldData, SeatPositions) {
    test::ScriptedTable table(25000, 2);
    FieldData& field = table.field();
    // Positions are counted in turn order from the local seat 2, so seat 1 is (1 - 2 + 4) % 4 = 3.
    EXPECT_EQ(field.Cha(2), 0);
    EXPECT_EQ(field.Cha(3), 1);
    EXPECT_EQ(field.Cha(0), 2);
    EXPECT_EQ(field.Cha(1), 3);
    EXPECT_EQ(field.Cha(7), -1);
    EXPECT_EQ(field.KamichaIndex(), 1);
    EXPECT_EQ(FieldData::KamichaIndexFrom(0), 3);
    field.lastPlayerIndex = -1;
    EXPECT_EQ(field.lastPlayer(), nullptr);
    S::WHO = 3;
    EXPECT_EQ(field.nextPlayer()->index, 0);
    // Asking for the next player also moves the turn, here from seat 3 round to seat 0.
    EXPECT_EQ(S::WHO, 0);
    EXPECT_EQ(field.player(4), nullptr);
    EXPECT_EQ(field.MyPlayer()->index, 2);
}

TEST(FieldData, BuildsTheSeatsFromTheFactoryInSeatOrder) {
    test::ScriptedTable table;
    FieldData& field = table.field();
    std::vector<int> asked;
    ASSERT_TRUE(field.Init(1, [&](int seat) {
        asked.push_back(seat);
        auto built = std::make_unique<NetPlayer>(seat);
        built->SetPoints(1000 * (seat + 1));
        return built;
    }));
    EXPECT_EQ(asked, std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(field.myPlayerIndex, 1);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(field.player(seat)->index, seat);
        EXPECT_EQ(field.player(seat)->Points(), 1000 * (seat + 1));
        // Ranks start in seat order whatever the points: seat 3 has the most here and still gets
        // rank 3.
        EXPECT_EQ(field.player(seat)->ranking(), seat);
        EXPECT_EQ(field.player(seat)->time_long, 25.0f);
    }
    // A local seat outside the table, or a factory that builds nothing, leaves no seat.
    EXPECT_FALSE(field.Init(4, [](int seat) { return std::make_unique<NetPlayer>(seat); }));
    // The four seats of the earlier Init are gone too, so a failed call does not keep the old
    // table.
    EXPECT_TRUE(field.playerList.empty());
    EXPECT_FALSE(
        field.Init(0, [](int seat) { return seat == 2 ? nullptr : std::make_unique<NetPlayer>(seat); }));
    EXPECT_TRUE(field.playerList.empty());
}

}  // namespace
}  // namespace morvane::mahjong
