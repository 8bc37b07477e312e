/*
 * Drives the controller with hand-built notices against a private four-seat match, then checks
 * both the text trace of queued events, which fixes their order, and the match state left behind.
 * Seat 0 is the local seat, so several cases set it against another seat to show which effects are
 * local only. The last case swaps the sink for one that mutes events during a rejoin replay.
 */
#include <gtest/gtest.h>

#include "babanuki/model/ConnectionMessages.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/GameController.h"
#include "babanuki/model/GameResult.h"
#include "babanuki/model/Notices.h"
#include "babanuki/model/TestSink.h"

namespace morvane::babanuki {
namespace {

using Trace = std::vector<std::string>;

// A private Game keeps the tests off the process-wide instance. The controller stores pointers to
// game and sink, so it is declared after them and destroyed first.
struct ControllerFixture : ::testing::Test {
    ControllerFixture() {
        game.myPlayerIndex = 0;
        for (int32_t i = 0; i < 4; ++i) game.players[i] = std::make_shared<Player>(i);
        controller.Init(sink, game);
    }
    void SetHands(Hands h) {
        for (int32_t i = 0; i < 4; ++i) game.Player(i)->SetDeck(h[i]);
    }
    // Returns the events since the last call and clears the trace, so each expectation covers only
    // the notices executed in between.
    Trace Take() {
        Trace t = sink.trace;
        sink.trace.clear();
        return t;
    }
    Game game;
    testing::TraceSink sink;
    GameController controller;
};

TEST_F(ControllerFixture, DealDropsEveryPairAndKeepsAnAllPairsSeatInPlay) {
    // Seat 0 holds nothing but pairs, 101/201 and 102/202. The deal event must still report four
    // cards, because it is built before the pairs are removed.
    NoticeDealCard deal({{{101, 201, 102, 202}, {103, 500}, {203, 104}, {105}}}, 2);
    deal.Execute(controller);
    EXPECT_EQ(Take(), (Trace{"start 2", "deal 0:4 1:2 2:2 3:1", "drop 0:101/201 0:102/202"}));
    EXPECT_TRUE(game.Player(0)->deck.empty());
    EXPECT_EQ(game.Player(0)->state, Player::INPLAY);  // finished by the ranking notice that follows
    EXPECT_EQ(game.currentPlayerIndex, 2);
    ASSERT_EQ(game.fieldHistoryList.size(), 2u);
    EXPECT_EQ(game.fieldHistoryList[1].cardId1, 202);

    NoticeDealCard none({{{101}, {102}, {103}, {104}}}, 0);
    none.Execute(controller);
    EXPECT_EQ(Take(), (Trace{"start 0", "deal 0:1 1:1 2:1 3:1", "drop"}));  // queued also without pairs
    EXPECT_TRUE(game.fieldHistoryList.empty());
}

TEST_F(ControllerFixture, TurnMarksTheGiversAppealAndResetsTheLocalTime) {
    SetHands({{{101}, {102, 103, 104}, {}, {}}});
    game.timeBase = 1;
    game.Player(0)->isTaked = true;
    // Seat 0 draws from seat 1, whose card at index 2, code 104, gets the mark. The final 1
    // becomes the local glasses state, expected below as Using.
    NoticeTurnPlayer(0, 1, true, std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2}), 1)
        .Execute(controller);
    EXPECT_EQ(Take(), (Trace{"turn 0<1 s"}));
    EXPECT_TRUE(game.Player(1)->deck[2].appealed);
    EXPECT_FALSE(game.Player(0)->isTaked);
    EXPECT_EQ(game.timeBase, 5);
    EXPECT_EQ(game.Player(0)->jokerGlassesState, Player::Using);
}

TEST_F(ControllerFixture, TakingTheLastCardFinishesTheGiverBeforeThePairs) {
    SetHands({{{101, 500}, {201}, {102}, {202}}});
    // Taking 201 empties seat 1, so its finish is queued between the take and the drop of 101/201.
    // Seat 0 keeps 500.
    NoticeTakeCard(0, 1, 201, {101, 201}).Execute(controller);
    EXPECT_EQ(Take(), (Trace{"take 0<1 @0 #201", "agari 1", "drop 0:101/201"}));
    EXPECT_EQ(game.Player(1)->state, Player::AGARI);
    EXPECT_EQ(game.Player(1)->ranking, 1);
    EXPECT_EQ(game.Player(0)->GetDeckIdList(), (std::vector<int32_t>{500}));
    EXPECT_TRUE(game.Player(0)->isTaked);
    EXPECT_FALSE(game.enableExitRoom);  // another seat finished

    // The local seat given out in third place gets no exit from this path.
    game.lastRanking = 2;
    NoticeTakeCard(3, 0, 500, {}).Execute(controller);
    EXPECT_EQ(Take(), (Trace{"take 3<0 @0 #500", "agari 0"}));
    EXPECT_EQ(game.Player(0)->ranking, 3);
    EXPECT_FALSE(game.enableExitRoom);
}

TEST_F(ControllerFixture, LocalGlassesLastTwoTakesAndJokersAreCounted) {
    SetHands({{{}, {101, 500, 102, 103}, {}, {}}});
    NoticeUseJokerGlasses(0, 2).Execute(controller);
    NoticeUseJokerGlasses(2, 2).Execute(controller);  // another seat's use is recorded silently
    EXPECT_EQ(Take(), (Trace{"glasses 0 2"}));
    EXPECT_EQ(game.singleRecordUseJokerGlassesCnt, 1);
    // This take lowers the glasses count from 2 to 1 and counts 500 as a joker; the next take
    // brings it to 0 and Used. Seat 2 stays Using because only the local seat's takes count down.
    NoticeTakeCard(0, 1, 500, {}).Execute(controller);
    EXPECT_EQ(game.Player(0)->jokerGlassesState, Player::Using);
    NoticeTakeCard(0, 1, 101, {}).Execute(controller);
    EXPECT_EQ(game.Player(0)->jokerGlassesState, Player::Used);
    EXPECT_EQ(game.singleRecordJokerCnt, 1);
    EXPECT_EQ(game.Player(2)->jokerGlassesState, Player::Using);
}

TEST_F(ControllerFixture, TurnEndTakesTheArrangedHand) {
    SetHands({{{101, 102, 103}, {}, {}, {}}});
    // The mark index refers to the new order: index 1 is card 101, which stood at index 0 before.
    NoticeTurnEnd(0, {103, 101, 102}, {1}).Execute(controller);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(game.Player(0)->GetDeckIdList(), (std::vector<int32_t>{103, 101, 102}));
    EXPECT_TRUE(game.Player(0)->deck[1].appealed);
}

TEST_F(ControllerFixture, ShuffleSharesTheHandsAmongSeatsInPlay) {
    const struct {
        int32_t type;
        const char* trace;
    } cases[] = {
        {0, "shuffle 1 t0"},
        {1, "shuffle 1 t1 0>3 1>0 3>1"},
        {2, "shuffle 1 t2 0>1 1>3 3>0"},
        {3, "shuffle 1 t3 1>3 3>1"},  // seat 2 finished: no hands move between 0 and 2
    };
    // With seat 2 out, a hand that would reach it goes on to the next seat in play. For type 1
    // seat 3 skips 2 and gives to 1; for type 2 seat 1 skips 2 and gives to 3.
    for (const auto& c : cases) {
        game.Player(2)->state = Player::AGARI;
        game.Player(1)->shuffleItemCnt = 1;
        NoticeShuffleCard(1, c.type, {{{101}, {102}, {}, {103}}}).Execute(controller);
        EXPECT_EQ(Take(), Trace{c.trace});
        EXPECT_EQ(game.Player(1)->shuffleItemCnt, 0);
    }
    EXPECT_EQ(game.Player(1)->shuffleCnt, 4);
    game.Player(0)->shuffleItemCnt = 2;
    // Type 0 moves no hands, so the empty hands in the notice are not applied. The local seat
    // spends one item, 2 to 1, where another seat's count is set to 0.
    NoticeShuffleCard(0, 0, {}).Execute(controller);
    EXPECT_EQ(game.Player(0)->shuffleItemCnt, 1);
    EXPECT_EQ(game.singleRecordShuffleCnt, 1);
}

TEST_F(ControllerFixture, RankingChangesStateOnlyForKnownValues) {
    NoticeRanking({1, 0, 7, 0}, {1, 0, 3, 0}).Execute(controller);
    EXPECT_EQ(Take(), (Trace{"agari 0"}));
    EXPECT_TRUE(game.enableExitRoom);
    EXPECT_EQ(game.Player(2)->state, Player::INPLAY);
    EXPECT_EQ(game.Player(2)->ranking, 3);  // always overwritten
    // Seat 0 has already finished and is not reported again. lastRanking ends at 3 because seat 3
    // is the last one whose state changes.
    NoticeRanking({1, 0, 1, 1}, {1, 4, 2, 3}).Execute(controller);
    EXPECT_EQ(Take(), (Trace{"agari 2", "agari 3"}));
    EXPECT_EQ(game.lastRanking, 3);
}

TEST_F(ControllerFixture, OneEndEventPerMatch) {
    game.enableExitRoom = true;
    NoticeGameResult().Execute(controller);
    NoticeGameResult().Execute(controller);
    EXPECT_EQ(Take(), (Trace{"end"}));
    EXPECT_FALSE(game.enableExitRoom);
}

TEST_F(ControllerFixture, RejoinReplaysSilentlyAndLeavesTheLastNotice) {
    struct Replay : testing::TraceSink {
        GameController* controller = nullptr;
        // The controller keeps queuing during a replay; dropping the events is the sink's part,
        // decided by asking inOchimodori().
        void EnqueueEvent(std::unique_ptr<ControllerEvent> ev) override {
            if (!controller->inOchimodori()) TraceSink::EnqueueEvent(std::move(ev));
        }
    } replay;
    replay.controller = &controller;
    controller.Init(replay, game);
    SuccessOchimodori data;
    auto deal = std::make_shared<NoticeDealCard>(Hands{{{101, 500}, {201}, {102}, {202}}}, 1);
    deal->commandIndex = 1;
    auto turn = std::make_shared<NoticeTurnPlayer>(1, 0, false, nullptr, 0);
    turn->commandIndex = 2;
    auto take = std::make_shared<NoticeTakeCard>(1, 0, 500, std::vector<int32_t>{});
    take->commandIndex = 3;
    data.commandList = {std::shared_ptr<NoticeCommand>(deal), turn, take};
    data.remainChoukoTime = 12.5f;
    EXPECT_FALSE(controller.Ochimodori(nullptr));
    // Deal and turn are executed, which leaves index 2; the take waits unexecuted at the head of
    // the queue.
    ASSERT_TRUE(controller.Ochimodori(&data));
    EXPECT_TRUE(replay.trace.empty());
    EXPECT_EQ(game.lastCommandIndex, 2);
    EXPECT_EQ(game.noticeCommands.front(), take);
    EXPECT_EQ(game.timeLong, 12.5f);
    EXPECT_EQ(game.currentPlayerIndex, 1);
    EXPECT_FALSE(controller.inOchimodori());

    // Without a turn notice in the history the replay queues its events like a live match.
    SuccessOchimodori early;
    early.commandList = {std::shared_ptr<NoticeCommand>(deal), take};
    ASSERT_TRUE(controller.Ochimodori(&early));
    EXPECT_EQ(replay.trace.front(), "start 1");
}

}  // namespace
}  // namespace morvane::babanuki
