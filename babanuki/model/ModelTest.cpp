/*
 * Exercises the match model without network or scene: pair finding, hand handling, automatic
 * choices, game setup, the guide table and the final result. Hand gives a lone player with set
 * cards, while TableFixture seats four players with the local one at seat 2. Chance comes from
 * generators with fixed seeds, and the tests of likelihood count outcomes over many rounds within
 * a margin. An extra draw early in such a test shifts the later ones and may move a count.
 */
#include <gtest/gtest.h>

#include "babanuki/model/BabanukiLogic.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/GameResult.h"
#include "babanuki/model/GuideData.h"
#include "babanuki/model/Player.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "platform/runtime/Random.h"

namespace morvane::babanuki {
namespace {

Player Hand(std::vector<int32_t> ids) {
    Player p(0);
    p.SetDeck(ids);
    return p;
}

// Cards such as 101 and 201 pair by their last two digits. Pairs come out in the order of their
// first card in the hand, and the cards inside a pair keep hand order too: 205 stands before 105,
// giving {205, 105}. FindDropCard returns the same pairs as one flat list.
TEST(BabanukiLogic, FindsEachPairOnceAndNeverTheJoker) {
    const Player p = Hand({101, 205, 201, 500, 105});
    const std::vector<BabanukiLogic::CardPair> want = {{101, 201}, {205, 105}};
    EXPECT_EQ(BabanukiLogic::FindPair(&p), want);
    EXPECT_TRUE(BabanukiLogic::FindPair(nullptr).empty());
    EXPECT_EQ(BabanukiLogic::FindDropCard({101, 205, 201, 500, 105}),
              (std::vector<int32_t>{101, 201, 205, 105}));
    EXPECT_TRUE(BabanukiLogic::FindDropCard({500}).empty());
}

TEST(BabanukiPlayer, HandOperations) {
    Player p = Hand({500, 213, 101, 107});
    // The result 2 is the position the card had before its removal.
    EXPECT_EQ(p.RemoveCard(101), 2);
    EXPECT_EQ(p.RemoveCard(999), 0);  // the same value as for the first card
    EXPECT_EQ(p.GetDeckIdList(), (std::vector<int32_t>{500, 213, 107}));
    // Positions 7 and -1 lie outside the three-card hand and must be ignored. A null list, as used
    // below, clears the marks.
    const std::vector<int32_t> marks = {0, 2, 7, -1};
    p.SetDeckApeel(&marks);
    EXPECT_TRUE(p.deck[0].appealed);
    EXPECT_FALSE(p.deck[1].appealed);
    EXPECT_TRUE(p.deck[2].appealed);
    p.SetDeckApeel(nullptr);
    EXPECT_FALSE(p.deck[0].appealed);
    p.SortDeck();
    EXPECT_EQ(p.GetDeckIdList(), (std::vector<int32_t>{107, 213, 500}));
    EXPECT_TRUE(p.HasJoker());
    p.RemoveCard(500);
    EXPECT_FALSE(p.HasJoker());
}

// The rows sit on the edges of the ranges: 1 and 999 are HONNIN, 1000 and 100000000 are NORMAL
// again, and the value one above that is GEININ.
TEST(BabanukiPlayer, UserTypes) {
    const struct {
        int32_t raw;
        Player::USERTYPE type;
    } cases[] = {{0, Player::NORMAL},    {1, Player::HONNIN},         {999, Player::HONNIN},
                 {1000, Player::NORMAL}, {100000000, Player::NORMAL}, {100000001, Player::GEININ}};
    for (const auto& c : cases) {
        Player p(0);
        p.userType = c.raw;
        EXPECT_EQ(p.UserType(), c.type) << c.raw;
    }
}

TEST(BabanukiPlayer, ShuffleKeepsTheCardsAndClearsMarks) {
    platform::Random random(7);
    Player two = Hand({101, 202});
    two.deck[0].appealed = true;
    two.ShuffleDeck(random);
    EXPECT_EQ(two.GetDeckIdList(), (std::vector<int32_t>{202, 101}));
    EXPECT_FALSE(two.deck[1].appealed);
    Player one = Hand({101});
    one.ShuffleDeck(random);
    EXPECT_EQ(one.GetDeckIdList(), (std::vector<int32_t>{101}));

    // Every arrangement of three cards turns up about as often as the others.
    std::map<std::vector<int32_t>, int> seen;
    // 6000 rounds over 3! = 6 orders give 1000 expected for each. The standard deviation is about
    // 29, so the margin of 150 leaves an even shuffle well inside and still catches a clearly
    // skewed one.
    for (int i = 0; i < 6000; ++i) {
        Player three = Hand({101, 102, 103});
        three.ShuffleDeck(random);
        ++seen[three.GetDeckIdList()];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

// GoogleTest builds a new fixture for each TEST_F, so changes to hands and states do not carry
// over between tests.
struct TableFixture : ::testing::Test {
    TableFixture() {
        game.myPlayerIndex = 2;
        for (int32_t i = 0; i < 4; ++i) game.players[i] = std::make_shared<Player>(i);
    }
    Game game;
    platform::Random random{3};
};

TEST_F(TableFixture, SeatsSeenFromTheLocalSeat) {
    // Seats count onward from the local one, modulo four: seat 3 is 3 - 2 = 1 away, and seat 0 is
    // 0 - 2 + 4 = 2 away.
    EXPECT_EQ(game.SeatIndex(3), 1);
    EXPECT_EQ(game.SeatIndex(0), 2);
    EXPECT_EQ(game.PlayerFromMe(1), game.Player(3));
    EXPECT_EQ(game.IndexFromMe(3), 1);
    EXPECT_EQ(game.Player(4), nullptr);
    EXPECT_EQ(game.Player(-1), nullptr);
    game.players[1]->state = Player::AGARI;
    EXPECT_EQ(game.RemainPlayers(), 3);
}

TEST_F(TableFixture, ThinkTakeCardAvoidsTheJokerWithGlasses) {
    Player& taker = *game.Player(0);
    taker.jokerGlassesState = Player::Using;
    game.Player(1)->SetDeck({101, 500, 102});
    // The result is a position in the giver's hand, and the joker lies at 1. A blind pick among
    // three cards would hit it about 67 times in 200.
    for (int i = 0; i < 200; ++i) EXPECT_NE(taker.ThinkTakeCard(game, 1, random), 1);
    game.Player(1)->SetDeck({500});
    // With the joker as the sole card there is nothing else to take, so 0 comes back even with the
    // glasses on. An empty hand gives 0 as well, so the result alone does not prove that a card
    // exists.
    EXPECT_EQ(taker.ThinkTakeCard(game, 1, random), 0);
    game.Player(1)->ClearDeck();
    EXPECT_EQ(taker.ThinkTakeCard(game, 1, random), 0);
}

TEST_F(TableFixture, ThinkUseShuffleItemNeedsTheJokerAndAShortHandElsewhere) {
    Player& p = *game.Player(0);
    p.shuffleItemCnt = 1;
    p.SetDeck({101, 102, 103});
    for (int32_t i = 1; i < 4; ++i) game.Player(i)->SetDeck({104, 105, 106, 107});
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(p.ThinkUseShuffleItem(game, random));  // no joker
    p.SetDeck({101, 102, 500});
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(p.ThinkUseShuffleItem(game, random));  // others hold 4
    // Emptying seat 3 and marking it AGARI is the one change between the refusals above and the
    // chance measured below.
    game.Player(3)->ClearDeck();
    game.Player(3)->state = Player::AGARI;
    int yes = 0;
    // 200 of 4000 is a chance of one in twenty. The standard deviation is near 14, so 60 is a wide
    // margin.
    for (int i = 0; i < 4000; ++i) yes += p.ThinkUseShuffleItem(game, random) ? 1 : 0;
    EXPECT_NEAR(yes, 200, 60);
    EXPECT_FALSE(game.Player(2)->ThinkUseShuffleItem(game, random));  // the local seat never
}

TEST(BabanukiGame, ParseCardListSkipsBadPieces) {
    // A piece must be a whole, non-zero number: 12x is dropped entirely and not read as 12, and
    // empty pieces between or after the bars add nothing.
    EXPECT_EQ(Game::ParseCardList("101||0|abc|213"), (std::vector<int32_t>{101, 213}));
    EXPECT_TRUE(Game::ParseCardList("").empty());
    EXPECT_EQ(Game::ParseCardList("12x|500|"), (std::vector<int32_t>{500}));
}

TEST(BabanukiGame, SinglePlayFindsTheLocalSeatAndTheDealtHands) {
    protocol::beginSingleOldMaid reply;
    reply.startPlayerIndex = 3;
    reply.guideMemberId = 12;
    for (int32_t i = 0; i < 4; ++i) {
        protocol::beginSingleOldMaid::MemberInfo m;
        // Player id 0 marks the local seat in the reply, so seat 1 is expected as myPlayerIndex.
        m.playerId = i == 1 ? 0 : 100 + i;
        m.playerName = "p" + std::to_string(i);
        m.shuffleItemCnt = i;
        m.jokerGlassesItemCnt = 1;
        m.deck = i == 0 ? "101|102" : "";
        reply.memberInfoList.push_back(m);
    }
    Game game;
    game.InitSinglePlay(reply);
    EXPECT_EQ(game.myPlayerIndex, 1);
    EXPECT_EQ(game.startPlayerIndex, 3);
    EXPECT_EQ(game.guideMemberId, 12);
    EXPECT_FALSE(game.isOnlineMulti);
    ASSERT_TRUE(game.singleDeck);
    EXPECT_EQ((*game.singleDeck)[0], (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(game.Player(2)->shuffleItemCnt, 2);
    EXPECT_EQ(game.Player(3)->jokerGlassesCnt, 1);
    EXPECT_TRUE(game.Player(0)->deck.empty());  // dealt by the referee later
}

TEST(BabanukiGuideData, RowsById) {
    EXPECT_EQ(GuideData::guideTable.size(), 23u);
    const GuideData::Guide* g = GuideData::Get(21003);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->image, 1);
    // The text must match exactly, including the full-width space U+3000.
    EXPECT_EQ(g->text, "シャッフル\u3000対面！");
    EXPECT_EQ(GuideData::Get(0), nullptr);
    EXPECT_EQ(GuideData::Get(29006)->text, "あと一息！がんばろ！");
}

TEST(BabanukiGameResult, ReadsPlacesAndRankProgress) {
    auto json =
        JSONObject::Create(R"({"ranking1stIndex":2,"ranking2ndIndex":0,"ranking4thIndex":1,)"
                           R"("playerRankList":[{"playerRank":5,"exp":10,"maxExp":100},{"playerRank":6}]})");
    ASSERT_TRUE(json);
    GameResult result;
    EXPECT_TRUE(result.ParseJSON(*json));
    // Indexed by place and holding seats, the reverse of NoticeRanking::ranking. The reply names
    // no third place and that entry is 0, which is also a valid seat number.
    EXPECT_EQ(result.rankingIndex, (std::array<int32_t, 4>{2, 0, 0, 1}));
    ASSERT_EQ(result.playerRankList.size(), 2u);
    EXPECT_EQ(result.playerRankList[0].maxExp, 100);
    EXPECT_EQ(result.playerRankList[1].playerRank, 6);
    // A missing field reads as 0 and does not fail the parse.
    EXPECT_EQ(result.playerRankList[1].exp, 0);
}

}  // namespace
}  // namespace morvane::babanuki
