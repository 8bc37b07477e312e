// A whole online mahjong match, headless, against the match stand-in's referee: the client matches, loads
// a stand-in of the mahjong scene that runs the notices and events the way the scene does, and plays the
// local seat by its guide against three computer seats. After every hand the client's scores must equal
// the referee's.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/ClientBase.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/TestSettings.h"
#include "mahjong/match/input/NetworkInputManager.h"
#include "mahjong/match/input/StartTable.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/GameResult.h"
#include "mahjong/match/state/MahjongSocket.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/rules/ControllerEventSink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "standin/MahjongReferee.h"
#include "standin/MatchServer.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane::mahjong {
namespace {

using namespace std::chrono_literals;
using C = MahjongConst;
using S = MJLogicSys;

// Stands in for the mahjong scene until it exists: one notice or one event per frame, the local seat
// acting by its guide (turns), winning when it can and passing otherwise (calls).
class TestMahjongScene : public platform::SceneObject, public ControllerEventSink {
public:
    using SceneObject::SceneObject;

    // Events raised while the controller reports inOchimodori() are dropped, so the scene acts
    // just on those raised outside it.
    void EnqueueEvent(const ControllerEvent& ev) override {
        if (!gameController.inOchimodori()) events.push_back(ev);
    }
    void StopTimer() override { ++timerStops; }

    GameController gameController;
    NetworkInputManager input;
    std::deque<ControllerEvent> events;
    int timerStops = 0;
    // The local scores after each hand, and the end of the match.
    std::vector<std::array<int, 4>> handScores;
    // The match-end event, which holds the result.
    std::optional<ControllerEvent> end;
    const GameResult* Result() const { return end ? end->obj.gameResult() : nullptr; }
    std::string failure;

protected:
    // The order matters: the table has to stand before the controller and the input are set up, a
    // rejoined match is restored next, and the server hears that the client is ready last, so that
    // the game begins against a finished table.
    void OnFirstFrame() override {
        Game& game = Game::Instance();
        if (!StartTable(true, &input, game.startGameInfo)) failure = "no table";
        gameController.Init(this);
        input.Init(&gameController, nullptr);
        if (game.isOchimodori) gameController.Ochimodori(game.ochimodoriDat.get());
        MahjongSocket::Instance()->SendReadyToBeginGame();
    }

    // Advances by at most one event or one notice. Queued events go first, so what one notice set
    // off is worked through before the next one changes the table. A failure or the match end
    // stops the scene for good.
    void OnFrame() override {
        if (!failure.empty() || end) return;
        if (!events.empty()) {
            // Copied because the pop destroys the front element; Handle may then queue further
            // events without disturbing this one.
            const ControllerEvent ev = events.front();
            events.pop_front();
            Handle(ev);
            return;
        }
        Game& game = Game::Instance();
        if (game.noticeCommands.empty()) return;
        std::shared_ptr<Command> notice = game.noticeCommands.front();
        game.noticeCommands.pop_front();
        // No introduction is played here, so the client reports at once that it can take the deal.
        if (dynamic_cast<NoticeBeginGame*>(notice.get())) {
            MahjongSocket::Instance()->SendReadyToReceiveHaipai();
            return;
        }
        // Stamps, shakes and online flags are used up here without reaching ExecuteNotice.
        if (dynamic_cast<NoticeTalk*>(notice.get()) || dynamic_cast<NoticeShakeCyalume*>(notice.get()) ||
            dynamic_cast<NoticePlayerList*>(notice.get()))
            return;
        // A hand starts only after its deal was carried out. The type test stands second, so that
        // the other table notices are executed too.
        if (game.ExecuteNotice(*notice, gameController) && dynamic_cast<NoticeHaipai*>(notice.get()))
            gameController.StartGame();
    }

private:
    FieldData& Field() { return *Game::Instance().takuFieldData; }

    // Turns events into answers: a draw makes the current seat think, a turn event makes the local
    // seat act, a tile that might be won on gets a win or a pass, and a finished hand asks for the
    // next one.
    void Handle(const ControllerEvent& ev) {
        FieldData& field = Field();
        Player* me = field.MyPlayer();
        switch (ev.type) {
            case C::EVENT_TSUMOHAI:
            case C::EVENT_RINSYANTSUMO:
                if (Player* seat = field.currentPlayer()) seat->TebanThink(&gameController, false);
                break;
            case C::EVENT_TEBAN:
                // The flag is lifted for this one call and then set again, which holds the local
                // seat back outside its turn event.
                me->dontAction = false;
                me->DoAction();
                me->dontAction = true;
                break;
            case C::EVENT_SUTEHAI:
            case C::EVENT_REACH_SUTEHAI:
            case C::EVENT_CHANKAN:
            case C::EVENT_CHANKAN_NUKIDORA:
                if (gameController.CanRon(me->index)) {
                    input.Ron(me->index);
                } else {
                    // Passing is explicit: when no win is possible the call is declined rather
                    // than left open, so this seat takes no open sets.
                    input.FuroCancel(me->index);
                }
                break;
            case C::EVENT_HOURA:
            case C::EVENT_RON:
            case C::EVENT_RYUKYOKU: {
                std::array<int, 4> scores{};
                // Copied before NextTaikyoku asks for the next hand, because STATUS_SCORE is
                // shared state that later hands change.
                for (int s = 0; s < 4; ++s) scores[s] = S::STATUS_SCORE[s];
                handScores.push_back(scores);
                input.NextTaikyoku();
                break;
            }
            case C::EVENT_SYUKYOKU:
                // Keeping the event keeps its result readable; it also idles OnFrame and ends the
                // test's wait.
                end = ev;
                break;
            default:
                break;
        }
    }
};

class OnlineMatch : public testing::PopupTestWorld {
protected:
    // Builds both ends of the match: the server with its referee, the scene to be loaded, the
    // login data and, last, the client. A failed ASSERT here skips the test body, yet TearDown
    // still runs.
    void SetUp() override {
        PopupTestWorld::SetUp();
        ClientBase::Configure({testing::kTestPassKey, "", "test"});
        SocketClientBase::Configure("Om", 2000ms);
        server.SetConnectionReferee([](standin::RefereeHost& host) {
            standin::MahjongRefereeOptions options;
            // Zero delays fill the table and move the computer seats at once, which keeps a whole
            // match within the test's 60-second wait.
            options.fillAfter = 0ms;
            options.seed = 20;
            options.table.cpuDelay = 0ms;
            options.table.moveTime = 60s;
            // The same key as the one given to ClientBase above, so that the client can decipher
            // the result at the match end.
            options.resultPassPhrase = testing::kTestPassKey;
            options.resultIv = testing::kTestIv;
            return std::make_unique<standin::MahjongReferee>(host, std::move(options));
        });
        ASSERT_TRUE(server.Start());
        harness.GetRuntime().RegisterScene("mahjong", [this](platform::SceneObject& root) {
            BuildScene(root);
            scene = root.AddChild<TestMahjongScene>("MahjongScene")->RefAs<TestMahjongScene>();
        });
        // Game is a singleton, so state left by an earlier test has to go first.
        Game::Instance().Clear();
        Game::Instance().onRefusal = [this](const std::string& what) { refusals.push_back(what); };
        GameData& data = GameData::Instance();
        data.userId = 77;
        // InitMultiPlay finds the local seat by comparing this string with each seat's userId.
        data.encryptUserId = "77";
        data.deviceKey = "device-key-0001";
        data.token = "login-token";
        data.multiGameType = 1;
        data.multiServerIp = server.Host();
        data.multiServerPort = server.Port();
        socket = MahjongSocket::Create();
        ASSERT_NE(socket, nullptr);
        harness.Step();
    }
    void TearDown() override {
        // The callback captures this fixture, so it must not outlive it.
        Game::Instance().onRefusal = nullptr;
        // Instance() is asked again because the socket member is still null if SetUp stopped
        // early.
        if (MahjongSocket* s = MahjongSocket::Instance()) s->Disconnect();
        harness.Step();
        server.Stop();
    }

    standin::MatchServer server{{.keyText = "Om"}};
    MahjongSocket* socket = nullptr;
    platform::Ref<TestMahjongScene> scene;
    // What the round controller refused of the server's notices or the local seat's actions.
    std::vector<std::string> refusals;
};

TEST_F(OnlineMatch, PlaysFromMatchingToTheEndWithTheRefereesScores) {
    socket->StartMatching(MahjongSocket::kGameType, {});
    ASSERT_TRUE(harness.StepUntil([&] { return scene.Get() != nullptr; }, 10.0));
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            TestMahjongScene* s = scene.Get();
            // A failure ends the wait as well, so that the check below reports its text instead of
            // a timeout.
            return s && (s->end || !s->failure.empty());
        },
        60.0));
    TestMahjongScene* s = scene.Get();
    ASSERT_EQ(s->failure, "");
    EXPECT_EQ(refusals, std::vector<std::string>{});
    EXPECT_EQ(Game::Instance().startGameInfo.myPlayerIndex, 0);
    EXPECT_TRUE(Main::canLogin);
    // SetUp stored the server's port; 0 shows that it has been cleared by now.
    EXPECT_EQ(GameData::Instance().multiServerPort, 0);

    std::vector<std::array<int, 4>> referee;
    // The history is copied out inside Run, so the comparisons below need no access to the
    // server's objects. A failed ASSERT leaves just this lambda; the list then stays empty and the
    // size check after it stops the test.
    server.Run([&] {
        auto* r = dynamic_cast<standin::MahjongReferee*>(server.Hosted());
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->TableCount(), 1u);
        referee = r->Table(0).ScoreHistory();
    });
    ASSERT_GE(referee.size(), 4u);
    // The lengths must agree first, since the loop indexes both lists by hand.
    ASSERT_EQ(s->handScores.size(), referee.size());
    for (size_t hand = 0; hand < referee.size(); ++hand)
        EXPECT_EQ(s->handScores[hand], referee[hand]) << hand;
    // The referee's enciphered result reached the match end: first place and its points.
    const auto& last = referee.back();
    ASSERT_NE(s->Result(), nullptr);
    EXPECT_EQ(s->Result()->points[0], *std::max_element(last.begin(), last.end()));
}

}  // namespace
}  // namespace morvane::mahjong
