/*
 * Drives the referee through scripted matches and compares the notices it queues with short texts.
 * Seats sets the items of the four players, Deal starts a match with a chosen deck, and Drain
 * turns the queue into a Trace and empties it, so each comparison sees just what was queued since
 * the last clearing. Tests that need many seeds build their own LocalServer in a loop. In a trace,
 * "turn 2<1" means that seat 2 takes from seat 1, and "turn 2<-1" that seat 2 arranges its hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "babanuki/model/Game.h"
#include "babanuki/model/LocalServer.h"
#include "babanuki/model/Notices.h"

namespace morvane::babanuki {
namespace {

// Drains the notice queue into short texts, applying nothing.
std::vector<std::string> Drain(Game& game) {
    std::vector<std::string> out;
    for (const auto& c : game.noticeCommands) {
        if (auto* t = dynamic_cast<NoticeTurnPlayer*>(c.get())) {
            out.push_back("turn " + std::to_string(t->who) + "<" + std::to_string(t->from) +
                          (t->canShuffle ? " s" : ""));
        } else if (auto* k = dynamic_cast<NoticeTakeCard*>(c.get())) {
            std::string s = "take " + std::to_string(k->who) + "<" + std::to_string(k->from) + " #" +
                            std::to_string(k->cardId);
            for (int32_t id : k->dropCardList) s += " " + std::to_string(id);
            out.push_back(s);
        } else if (auto* r = dynamic_cast<NoticeRanking*>(c.get())) {
            std::string s = "rank";
            // State and place per seat: "1/1 0/0" is a seat out in 1st place, then one in play
            // without a place.
            for (int32_t i = 0; i < 4; ++i)
                s += " " + std::to_string(r->state[i]) + "/" + std::to_string(r->ranking[i]);
            out.push_back(s);
        } else if (dynamic_cast<NoticeDealCard*>(c.get())) {
            out.push_back("deal");
        } else if (dynamic_cast<NoticeTurnEnd*>(c.get())) {
            out.push_back("turnEnd");
        } else if (auto* sh = dynamic_cast<NoticeShuffleCard*>(c.get())) {
            out.push_back("shuffle t" + std::to_string(sh->type));
        } else if (dynamic_cast<NoticeUseJokerGlasses*>(c.get())) {
            out.push_back("glasses");
        } else if (dynamic_cast<NoticeGameResult*>(c.get())) {
            out.push_back("result");
        }
    }
    game.noticeCommands.clear();
    return out;
}

using Trace = std::vector<std::string>;

// Seats must run before Deal, because the LocalServer constructor copies the item counts from the
// players and does not look at them later.
struct RefereeFixture : ::testing::Test {
    void Seats(int32_t shuffleItems, int32_t glasses) {
        for (int32_t i = 0; i < 4; ++i) {
            game.players[i] = std::make_shared<Player>(i);
            game.players[i]->shuffleItemCnt = shuffleItems;
            game.players[i]->jokerGlassesCnt = glasses;
        }
    }
    // The hands must form a whole deck with each card once; otherwise StartGame ignores them and
    // deals at random.
    void Deal(Hands hands, int32_t start) {
        game.singleDeck = std::make_shared<Hands>(std::move(hands));
        game.startPlayerIndex = start;
        server = std::make_unique<LocalServer>(game, 1);
        server->StartGame();
    }
    Game game;
    std::unique_ptr<LocalServer> server;
};

// A whole deck in which seat 0 holds only pairs.
Hands AllPairsForSeat0() {
    // 4 + 7 + 7 + 9 cards make 27. Ids such as 101 and 201 pair by their last two digits, and
    // seats 1 to 3 hold no such pair, so only seat 0 loses cards at the deal.
    return {{{101, 201, 102, 202},
             {103, 104, 105, 106, 107, 108, 500},
             {109, 110, 111, 112, 113, 203, 204},
             {205, 206, 207, 208, 209, 210, 211, 212, 213}}};
}

TEST_F(RefereeFixture, RandomDealGivesTheStartSeatSixCards) {
    Seats(0, 0);
    for (uint64_t seed = 1; seed < 40; ++seed) {
        // Without a deck in the game the referee deals by itself, and the first notice shows the
        // hands before any pair is dropped: 6 + 3 * 7 = 27 cards.
        game.singleDeck.reset();
        LocalServer referee(game, seed);
        referee.StartGame();
        auto* deal = dynamic_cast<NoticeDealCard*>(game.noticeCommands.front().get());
        ASSERT_NE(deal, nullptr);
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(deal->deck[i].size(), i == deal->startPlayerIndex ? 6u : 7u) << "seed " << seed;
        }
        game.noticeCommands.clear();
    }
}

TEST_F(RefereeFixture, AllPairsSeatFinishesAtTheDealAndTheSeatBeforeTheStartArranges) {
    Seats(0, 0);
    Deal(AllPairsForSeat0(), 1);  // seat 0, before the start seat, is out: seat 3 arranges first
    EXPECT_EQ(Drain(game), (Trace{"deal", "rank 1/1 0/0 0/0 0/0", "turn 3<-1"}));
    EXPECT_EQ(server->remainPlayer(), 3);
    EXPECT_EQ(server->playerState(1).deck, (std::vector<int32_t>{103, 104, 105, 106, 107, 108, 500}));
    EXPECT_EQ(server->playerState(2).deck, (std::vector<int32_t>{109, 110, 111, 112, 113, 203, 204}));
}

TEST_F(RefereeFixture, TwoStepTurnsWithDrops) {
    Seats(0, 0);
    Deal({{{102, 103},
           {201, 500},
           {101, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113},
           {202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213}}},
         2);
    EXPECT_EQ(Drain(game), (Trace{"deal", "turn 1<-1"}));  // the seat before the start seat arranges
    server->TakeCard(2, 1, 0);                             // seat 2 may not take before seat 1 has arranged
    EXPECT_TRUE(Drain(game).empty());
    // The new order puts 201 at position 1, which is both the marked card and the one seat 2 takes
    // below.
    server->TurnEnd(1, {500, 201}, {1});
    // Read the notice before Drain, which clears the queue and would leave this pointer dangling.
    auto* turn = dynamic_cast<NoticeTurnPlayer*>(game.noticeCommands.back().get());
    ASSERT_TRUE(turn && turn->appealIndexList);
    EXPECT_EQ(*turn->appealIndexList, (std::vector<int32_t>{1}));  // the giver's marks go with the turn
    EXPECT_EQ(Drain(game), (Trace{"turnEnd", "turn 2<1"}));
    server->TakeCard(2, 1, 1);  // the 201 pairs with the 101
    EXPECT_EQ(Drain(game), (Trace{"take 2<1 #201 101 201", "turn 2<-1"}));
    server->TakeCard(2, 1, 0);  // one take per turn
    EXPECT_TRUE(Drain(game).empty());
    server->TurnEnd(2, server->playerState(2).deck, {});
    EXPECT_EQ(Drain(game), (Trace{"turnEnd", "turn 3<2"}));
    // Index 0 is 104, since 101 has left seat 2's hand together with the 201; it pairs with seat
    // 3's 204.
    server->TakeCard(3, 2, 0);
    EXPECT_EQ(Drain(game), (Trace{"take 3<2 #104 204 104", "turn 3<-1"}));
    server->TurnEnd(3, server->playerState(3).deck, {});
    EXPECT_EQ(Drain(game), (Trace{"turnEnd", "turn 0<3"}));
}

TEST_F(RefereeFixture, InvalidCallsChangeNothing) {
    Seats(1, 1);
    // Seat 1 keeps its seven cards through the whole test, so 0 to 6 are the valid positions and a
    // take at 7 is the first one refused.
    Deal(AllPairsForSeat0(), 2);
    Drain(game);                                           // seat 1 arranges
    server->TurnEnd(1, {103}, {});                         // not its hand
    server->TurnEnd(2, server->playerState(2).deck, {});   // not waiting
    server->TurnEnd(1, server->playerState(1).deck, {9});  // a mark outside the hand
    EXPECT_TRUE(Drain(game).empty());
    server->TurnEnd(1, server->playerState(1).deck, {});
    Drain(game);
    server->TakeCard(2, 1, 7);  // outside the giver's hand
    server->TakeCard(2, 1, -1);
    server->TakeCard(9, 1, 0);
    EXPECT_TRUE(Drain(game).empty());
    EXPECT_FALSE(server->playerState(2).isTaked);  // an invalid take stays a no-op
    server->UseJokerGlasses(7);
    EXPECT_TRUE(Drain(game).empty());
}

TEST_F(RefereeFixture, ShuffleOutcomesFollowTheirWeights) {
    std::map<int32_t, int> outcomes;
    for (uint64_t seed = 0; seed < 2000; ++seed) {
        Seats(1, 0);
        game.singleDeck = std::make_shared<Hands>(AllPairsForSeat0());
        game.startPlayerIndex = 2;
        LocalServer referee(game, seed);
        // The given deck is whole, so the deal draws no random number and the shuffle gets the
        // first draw of each seed.
        referee.StartGame();
        game.noticeCommands.clear();
        referee.TurnEnd(1, referee.playerState(1).deck, {});
        game.noticeCommands.clear();
        referee.ShuffleCard(2);
        for (const auto& c : game.noticeCommands) {
            if (auto* s = dynamic_cast<NoticeShuffleCard*>(c.get())) ++outcomes[s->type];
        }
        EXPECT_EQ(referee.playerState(2).shuffleItemCnt, 0);
        game.noticeCommands.clear();
        referee.ShuffleCard(2);  // never a second time
        EXPECT_TRUE(game.noticeCommands.empty());
    }
    // 2000 runs at 15, 30, 30 and 25 percent give 300, 600, 600 and 500. The margins are roughly
    // four standard deviations, which is about 16 for the first count, and the seeds are fixed, so
    // the counts repeat from run to run.
    EXPECT_NEAR(outcomes[0], 300, 60);
    EXPECT_NEAR(outcomes[1], 600, 80);
    EXPECT_NEAR(outcomes[2], 600, 80);
    EXPECT_NEAR(outcomes[3], 500, 80);
}

TEST_F(RefereeFixture, ShuffleBeforeTakingHandsTheTurnToTheGiver) {
    // Seat 0 is out at the deal; seats 1, 2, 3 play. Find a seed whose shuffle moves hands.
    for (uint64_t seed = 0; seed < 50; ++seed) {
        Seats(1, 0);
        game.singleDeck = std::make_shared<Hands>(AllPairsForSeat0());
        game.startPlayerIndex = 2;
        LocalServer referee(game, seed);
        referee.StartGame();
        referee.TurnEnd(1, referee.playerState(1).deck, {});
        game.noticeCommands.clear();
        const auto before2 = referee.playerState(2).deck;
        referee.ShuffleCard(2);
        const Trace trace = Drain(game);
        if (trace.front() == "shuffle t0") {
            EXPECT_EQ(trace, (Trace{"shuffle t0", "turn 2<1"}));  // a miss keeps the turn
            continue;
        }
        // Type 3 swaps seats 1 and 3 only, so seat 2 keeps its hand and the check below that it
        // changed would fail.
        if (trace.front() == "shuffle t3") continue;  // seat 1's partner, seat 3, swaps with it
        // Types 1 and 2 pass the hands round seats 1, 2 and 3, skipping seat 0: in type 1 seat 1
        // receives seat 2's hand, in type 2 seat 3's. Either way the giver has a new hand to
        // arrange.
        EXPECT_EQ(trace.back(), "turn 1<-1") << trace.front();
        EXPECT_NE(referee.playerState(2).deck, before2);
        // Once seat 1 has arranged, seat 2 gets its take back, without the " s" because its
        // shuffle is spent.
        referee.TurnEnd(1, referee.playerState(1).deck, {});
        EXPECT_EQ(Drain(game), (Trace{"turnEnd", "turn 2<1"}));
    }
}

TEST_F(RefereeFixture, ShuffleRefusedWithTwoSeatsLeft) {
    Seats(1, 0);
    // Seat 3 drops ten pairs, 104 to 113 with 204 to 213, and keeps 203, so seats 2 and 3 remain
    // with 103, 500 and 203.
    Deal({{{101, 201}, {102, 202}, {103, 500}, {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 203,
                                                204, 205, 206, 207, 208, 209, 210, 211, 212, 213}}},
         2);
    EXPECT_EQ(server->remainPlayer(), 2);
    const Trace trace = Drain(game);
    EXPECT_EQ(trace.back(), "turn 3<-1");  // the seat before seat 2 in play
    // Seat 3 is the current seat and has an unused item, so the count of two seats is the only
    // ground for refusal.
    server->ShuffleCard(3);
    EXPECT_TRUE(Drain(game).empty());
}

TEST_F(RefereeFixture, GlassesLastTwoTakes) {
    Seats(0, 1);
    Deal(AllPairsForSeat0(), 2);
    Drain(game);
    server->TurnEnd(1, server->playerState(1).deck, {});
    Drain(game);
    server->UseJokerGlasses(2);
    server->UseJokerGlasses(2);  // once only
    EXPECT_EQ(Drain(game), (Trace{"glasses"}));
    EXPECT_EQ(server->playerState(2).jokerGlassesState, Player::Using);
    // Seat 2's own take lowers the counter from 2 to 1; the takes by seats 3 and 1 below leave it
    // alone.
    server->TakeCard(2, 1, 0);
    EXPECT_EQ(server->playerState(2).jokerGlassesRemainTurn, 1);
    Drain(game);
    server->TurnEnd(2, server->playerState(2).deck, {});
    Drain(game);
    server->TakeCard(3, 2, 0);
    server->TurnEnd(3, server->playerState(3).deck, {});
    Drain(game);
    server->TakeCard(1, 3, 0);
    server->TurnEnd(1, server->playerState(1).deck, {});
    Drain(game);
    server->TakeCard(2, 1, 0);
    EXPECT_EQ(server->playerState(2).jokerGlassesState, Player::Used);
}

TEST_F(RefereeFixture, GiverFinishesBeforeTheTakerAndTheMatchEnds) {
    Seats(0, 0);
    // Seats 0 and 1 are out at the deal; seat 2 holds 203, seat 3 holds 103 and the joker.
    Deal({{{101, 201, 102, 202},
           {104, 204, 105, 205, 106, 206, 107, 207, 108, 208,
            109, 209, 110, 210, 111, 211, 112, 212, 113, 213},
           {203},
           {103, 500}}},
         3);
    EXPECT_EQ(Drain(game), (Trace{"deal", "rank 1/1 0/0 0/0 0/0", "rank 1/1 1/2 0/0 0/0", "turn 2<-1"}));
    server->TurnEnd(2, {203}, {});
    EXPECT_EQ(Drain(game), (Trace{"turnEnd", "turn 3<2"}));
    server->TakeCard(3, 2, 0);  // seat 3 takes seat 2's last card and pairs its 103
    // Seat 2 is empty and gets place 3. Seat 3 keeps the joker, which has no partner, and gets
    // place 4 with its state still 0, as only Finish sets AGARI.
    EXPECT_EQ(Drain(game),
              (Trace{"take 3<2 #203 103 203", "rank 1/1 1/2 1/3 0/0", "rank 1/1 1/2 1/3 0/4", "result"}));
}

}  // namespace
}  // namespace morvane::babanuki
