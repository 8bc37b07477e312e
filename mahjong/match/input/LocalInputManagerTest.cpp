/*
 * Checks who acts after an open tile when one local and three computer seats share a table. The
 * routing cases write four hands, let a seat throw or declare a kan, clear the events this raised,
 * then make one routing call and read the queue or S::WHO to see what came of it. The refusal
 * cases instead pass bad seats, slots or turns and look at the reported text.
 */
#include "mahjong/match/input/LocalInputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/TestHands.h"

namespace morvane {
namespace {

using mahjong::MahjongConst;
using S = mahjong::MJLogicSys;
using C = MahjongConst;

// An offline table (local seat 0, computer seats 1-3) routed through LocalInputManager, with hands written
// directly: the wall is dealt and then every hand replaced.
class LocalRouting : public ::testing::Test {
protected:
    void SetUp() override {
        routing_.Init(&scene_.gameController);
        Field().Haipai();
        Field().lastOya = S::OYA;
    }

    static mahjong::FieldData& Field() { return mahjong::FieldData::Current(); }

    // Seats' hands, then seat who throws its slot-13 tile.
    void Deal(const std::vector<std::string>& hands) {
        for (int seat = 0; seat < 4; ++seat) mahjong::test::SetSeat(seat, hands[static_cast<size_t>(seat)]);
        scene_.gameController.UpdateLogic();
    }
    void Discard(int who) {
        S::WHO = who;
        Field().SetLastPlayerIndex(-1);
        // The discard goes to the controller directly, so the routing under test is not involved
        // until the test makes its own call.
        ASSERT_TRUE(scene_.gameController.Sutehai(who, 13, std::vector<int>{0}));
        scene_.eventQueue.clear();
    }
    // The events raised since the last look, as type ids.
    std::vector<int> Events() {
        std::vector<int> types;
        for (const auto& ev : scene_.eventQueue) types.push_back(ev.type);
        return types;
    }
    std::vector<int> RonWinners() {
        for (const auto& ev : scene_.eventQueue) {
            if (ev.type != C::EVENT_RON) continue;
            std::vector<int> winners;
            for (const auto& r : *ev.obj.agariList()) winners.push_back(r.whoWin);
            return winners;
        }
        return {};
    }
    static bool Has(const std::vector<int>& types, int type) {
        for (int t : types) {
            if (t == type) return true;
        }
        return false;
    }

    platform::Random random_{42};
    LocalInputManager routing_;
    // scene_ binds to a member of table_, and table_ takes the addresses of routing_ and random_,
    // so this order of declaration builds each before its use and destroys it after.
    mahjong::test::OfflineTable table_{&routing_, {.wallRandom = &random_, .cpuRandom = &random_}};
    mahjong::test::RecordingScene& scene_ = table_.scene;
};

// Waits on 5p with all simples; a hand that waits on nothing it could be offered here; a plain pair of 5p.
const char* kWaits5p = "234m567m234s66s46p";
// One of each terminal and honour: it waits on those thirteen kinds for thirteen orphans, so a
// thrown 5p neither completes it nor can be called by it.
const char* kNothing = "19m19p19s1234567z";
const char* kPair5p = "55p19m19s1234567z";

TEST_F(LocalRouting, ComputerRonBeatsThePon) {
    Deal({kPair5p, kNothing, kWaits5p, "19m19p19s123456z5p"});
    Discard(3);
    routing_.Pon(0);
    const std::vector<int> types = Events();
    EXPECT_FALSE(Has(types, C::EVENT_PON));
    // Seat 0 holds the pair and asks for the pon, yet seat 2's win on the same 5p replaces it.
    EXPECT_EQ(RonWinners(), std::vector<int>({2}));
}

TEST_F(LocalRouting, TwoComputerRonsAreSettledTogether) {
    Deal({kNothing, kWaits5p, kWaits5p, "19m19p19s123456z5p"});
    Discard(3);
    routing_.FuroCancel(0);
    int rons = 0;
    for (int t : Events()) rons += t == C::EVENT_RON;
    // Both wins must arrive in one event; two events would mean that the seats were settled one
    // after the other.
    EXPECT_EQ(rons, 1);
    EXPECT_EQ(RonWinners(), std::vector<int>({1, 2}));
}

TEST_F(LocalRouting, LocalRonIsJoinedByComputerRons) {
    // Seat 1 throws; after it come seat 2, then the local seat 0.
    Deal({kWaits5p, "19m19p19s123456z5p", kWaits5p, kNothing});
    Discard(1);
    routing_.Ron(0);
    EXPECT_EQ(RonWinners(), std::vector<int>({2, 0}));
}

TEST_F(LocalRouting, PassAfterAnAddedKanDrawsTheReplacement) {
    Deal({kNothing, "19m19p1234567z5s p555s", kNothing, kNothing});
    S::WHO = 1;
    routing_.Kakan(1, mahjong::test::Hai("5s"));
    ASSERT_EQ(Field().chankanDat, C::CHANKAN_KAKAN);
    scene_.eventQueue.clear();
    routing_.FuroCancel(0);
    const std::vector<int> types = Events();
    EXPECT_TRUE(Has(types, C::EVENT_RINSYANTSUMO));
    EXPECT_FALSE(Has(types, C::EVENT_TSUMOHAI));
    // The replacement belongs to the seat that made the kan, so the turn stays with seat 1.
    EXPECT_EQ(S::WHO, 1);
}

TEST_F(LocalRouting, PassAfterADiscardDrawsForTheNextSeat) {
    Deal({kNothing, kNothing, kNothing, "19m19p19s123456z5p"});
    Discard(3);
    routing_.FuroCancel(0);
    EXPECT_TRUE(Has(Events(), C::EVENT_TSUMOHAI));
    EXPECT_EQ(S::WHO, 0);
}

TEST_F(LocalRouting, RefusedActionsReachTheHandlerAndChangeNothing) {
    Deal({kNothing, kNothing, kNothing, "19m19p19s123456z5p"});
    S::WHO = 3;
    scene_.eventQueue.clear();
    std::vector<std::string> refused;
    routing_.SetRefusalHandler([&](const std::string& what) { refused.push_back(what); });
    routing_.Sutehai(3, 14);  // no such slot
    routing_.Sutehai(4, 13);  // no such seat
    routing_.Reach(3, -1);
    routing_.Sutehai(2, 13);  // out of turn: the controller refuses
    EXPECT_TRUE(Events().empty());
    // The order follows the calls; the first three stop at the routing's own range test, and the
    // last one at the controller.
    EXPECT_EQ(refused,
              (std::vector<std::string>{
                  "the table refused the discard of seat 3", "the table refused the discard of seat 4",
                  "the table refused the riichi of seat 3", "the table refused the discard of seat 2"}));
}

#ifndef NDEBUG
TEST_F(LocalRouting, ARefusalWithoutAHandlerStopsADebugBuild) {
    Deal({kNothing, kNothing, kNothing, "19m19p19s123456z5p"});
    S::WHO = 3;
    // EXPECT_DEATH runs the call in a child process and matches the text on stderr, so the abort
    // does not end the test run.
    EXPECT_DEATH(routing_.Sutehai(2, 13), "refused the discard of seat 2");
}
#endif

}  // namespace
}  // namespace morvane
