// The mahjong scene on the online road, headless: frame-stepped phases and the notice step on a scripted
// notice queue, then whole matches against the match stand-in's referee, one of them interrupted by a lost
// connection and resumed on a new scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientBase.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/TestSettings.h"
#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/MahjongSceneTestWorld.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MahjongSocket.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/views/FxCyalume.h"
#include "mahjong/match/views/FxShutamp.h"
#include "mahjong/match/views/HandResultView.h"
#include "mahjong/match/views/Result1.h"
#include "mahjong/match/views/TimerView.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "match/net/SocketDisconnectType.h"
#include "match/result/Result2.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/PackagedPicture.h"
#include "platform/sdl/ScreenshotCheck.h"
#include "standin/MahjongReferee.h"
#include "standin/MatchServer.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using S = mahjong::MJLogicSys;
using PHASE = MahjongScene::PHASE;

// A notice that counts its executions.
class CountedNotice : public mahjong::Command {
public:
    explicit CountedNotice(int& count) : count_(count) {}
    bool ParseMessage(ByteBuffer&) override { return true; }
    void Execute(mahjong::GameController&) override { ++count_; }

private:
    int& count_;
};

template <class T, class... Args>
std::shared_ptr<T> Notice(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

std::shared_ptr<mahjong::NoticeShakeCyalume> Shake(int who, std::vector<int> ids) {
    auto shake = Notice<mahjong::NoticeShakeCyalume>();
    shake->who = who;
    shake->cyalumeIds = std::move(ids);
    return shake;
}

std::shared_ptr<mahjong::NoticeTalk> Talk(int who, int stamp) {
    auto talk = Notice<mahjong::NoticeTalk>();
    talk->who = who;
    talk->shutampId = stamp;
    return talk;
}

using SceneWorld = testing::MahjongSceneWorld;
using MahjongScenePhases = SceneWorld;

// Online the scene waits for the other players behind its cover, starts on the server's begin notice
// wherever it stands in the queue, and then hands the deal to the server; stamps are shown meanwhile.
TEST_F(MahjongScenePhases, OnlineWaitsForTheBeginNoticeThenLeavesTheDealToTheServer) {
    mahjong::Game::Instance().InitMultiPlay(Matching());
    MahjongScene* scene = Load();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->phase, PHASE::INIT);
    // The first frame readies the table and sends that the player is ready.
    harness.Step();
    EXPECT_EQ(scene->phase, PHASE::WAIT_START);
    EXPECT_TRUE(scene->isReady);
    EXPECT_TRUE(scene->waitStartView->ActiveSelf());

    int executed = 0;
    Queue().push_back(Notice<CountedNotice>(executed));
    Queue().push_back(Talk(2, 31));
    harness.Step(3);
    // Not begun: the ordinary notice waits, the stamp is shown.
    EXPECT_EQ(scene->phase, PHASE::WAIT_START);
    EXPECT_EQ(executed, 0);
    // Seat 2 sits right of the local seat 1.
    EXPECT_TRUE(StampShown(*scene, 1));

    Queue().push_back(Notice<mahjong::NoticeBeginGame>());
    harness.Step();
    // The players are introduced first, the notices waiting meanwhile.
    EXPECT_EQ(scene->phase, PHASE::INTRODUCTION);
    EXPECT_EQ(executed, 0);
    for (int frame = 0; frame < 60 * 20 && scene->phase == PHASE::INTRODUCTION; ++frame) harness.Step();
    EXPECT_EQ(scene->phase, PHASE::TAIKYOKU);
    EXPECT_FALSE(scene->waitEffect);
    EXPECT_FALSE(scene->waitStartView->ActiveSelf());
    // The begin notice was taken from behind the other; the other runs in play.
    harness.Step();
    EXPECT_EQ(executed, 1);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(scene->handCount, 0);
}

// At most one ordinary notice per frame, only while nothing is shown and no event waits; stamps, shakes
// and seat lists are taken every frame, and a stamp is not shown while the stamp switch is off.
TEST_F(MahjongScenePhases, TheNoticeStepRunsOneOrdinaryNoticePerFrame) {
    mahjong::Game::Instance().InitMultiPlay(Matching());
    MahjongScene* scene = Load();
    Queue().push_back(Notice<mahjong::NoticeBeginGame>());
    harness.Step(2);
    // Past the players' introduction.
    for (int frame = 0; frame < 60 * 20 && scene->phase == PHASE::INTRODUCTION; ++frame) harness.Step();
    ASSERT_EQ(scene->phase, PHASE::TAIKYOKU);

    int executed = 0;
    scene->waitEffect = true;
    Queue().push_back(Notice<CountedNotice>(executed));
    Queue().push_back(Shake(3, {502, 509}));
    Queue().push_back(Notice<CountedNotice>(executed));
    Queue().push_back(Talk(0, 12));
    // The local seat's own wave came back from the server: it was shown when made.
    Queue().push_back(Shake(1, {501}));
    Queue().push_back(Notice<mahjong::NoticePlayerList>());
    harness.Step();
    EXPECT_EQ(executed, 0);
    // Seat 0 is left of the local seat 1, seat 3 across.
    EXPECT_TRUE(StampShown(*scene, 3));
    const auto& across = Plate(*scene, 2).fx_cyalumes;
    EXPECT_EQ(across[0]->cyalumeId, 502);
    EXPECT_EQ(across[1]->cyalumeId, 509);
    EXPECT_FLOAT_EQ(across[1]->Parent()->LocalTransform().rotation.z, -45);
    EXPECT_FALSE(Plate(*scene, 0).fx_cyalumes[0]->ActiveSelf());
    EXPECT_EQ(Queue().size(), 2u);

    scene->waitEffect = false;
    harness.Step();
    EXPECT_EQ(executed, 1);
    // An event waiting to be shown holds the next notice for a frame: it is shown first.
    scene->eventQueue.push_back(
        mahjong::ControllerEvent(mahjong::MahjongConst::EVENT_UPDATE_TEBAN, nullptr, 0));
    harness.Step();
    EXPECT_EQ(executed, 1);
    EXPECT_TRUE(scene->eventQueue.empty());
    harness.Step();
    EXPECT_EQ(executed, 2);

    mahjong::Game::Instance().showShutamp = false;
    Queue().push_back(Talk(3, 40));
    harness.Step();
    EXPECT_TRUE(Queue().empty());
    EXPECT_FALSE(StampShown(*scene, 2));
}

// Online, a glow stick's first switch of the match takes one owned stick of its colour (from every entry
// of it), later switches of it none; a wave holds up the lit sticks at the local seat. A stamp goes to
// the server and shows only when its notice comes back.
TEST_F(MahjongScenePhases, GlowSticksAndStampsOfTheLocalPlayer) {
    mahjong::Game& game = mahjong::Game::Instance();
    game.InitMultiPlay(Matching());
    game.cyalumeDeck = {{501, 3, 0}, {0, 0, 0}, {501, 3, 0}, {507, 1, 0}};
    MahjongScene* scene = Load();
    harness.Step();
    scene->OnSwitchCyalume(0, true);
    scene->OnSwitchCyalume(0, false);
    scene->OnSwitchCyalume(0, true);
    scene->OnSwitchCyalume(3, true);
    scene->OnSwitchCyalume(1, true);  // an empty slot
    EXPECT_EQ(game.cyalumeDeck[0].cyalumeCnt, 2);
    EXPECT_EQ(game.cyalumeDeck[2].cyalumeCnt, 2);
    EXPECT_EQ(game.cyalumeDeck[3].cyalumeCnt, 0);
    EXPECT_EQ(game.cyalumeDeck[1].state, 0);
    EXPECT_EQ(game.cyalumeActive, (std::vector<int32_t>{0, 3}));
    scene->OnShakeCyalume();
    const auto& sticks = Plate(*scene, 0).fx_cyalumes;
    EXPECT_EQ(sticks[0]->cyalumeId, 501);
    EXPECT_EQ(sticks[1]->cyalumeId, 507);
    EXPECT_FALSE(sticks[2]->ActiveSelf());

    scene->OnSelectShutamp(12);
    EXPECT_FALSE(StampShown(*scene, 0));
    Queue().push_back(Talk(1, 12));
    harness.Step();
    EXPECT_TRUE(StampShown(*scene, 0));
}

// A rejoin whose saved notices are empty starts play at once, with nothing replayed or shown.
TEST_F(MahjongScenePhases, ARejoinWithoutSavedNoticesStartsPlayAtOnce) {
    auto rejoin = std::make_shared<mahjong::SuccessOchimodori>();
    rejoin->matchingComplete = std::make_shared<mahjong::NoticeMatchingComplete>(Matching());
    ASSERT_TRUE(mahjong::Game::Instance().InitOchimodori(rejoin));
    MahjongScene* scene = Load();
    harness.Step();
    EXPECT_EQ(scene->phase, PHASE::TAIKYOKU);
    EXPECT_FALSE(scene->waitEffect);
    EXPECT_TRUE(scene->eventQueue.empty());
    EXPECT_EQ(scene->handCount, 0);
}

class MahjongSceneOnline : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        ClientBase::Configure({testing::kTestPassKey, "", "test"});
        SocketClientBase::Configure("Om", 2000ms);
        server.SetConnectionReferee([this](standin::RefereeHost& host) {
            standin::MahjongRefereeOptions options;
            options.fillAfter = 0ms;
            options.seed = seed;
            options.table.cpuDelay = cpuDelay;
            options.table.moveTime = 60s;
            options.resultPassPhrase = testing::kTestPassKey;
            options.resultIv = testing::kTestIv;
            return std::make_unique<standin::MahjongReferee>(host, std::move(options));
        });
        ASSERT_TRUE(server.Start());
        GameData& data = GameData::Instance();
        data.multiGameType = MahjongSocket::kGameType;
        data.multiServerIp = server.Host();
        data.multiServerPort = server.Port();
        // As the server information reply leaves it: the login token is the match token.
        data.multiToken = data.token;
        socket = MahjongSocket::Create();
        ASSERT_NE(socket, nullptr);
        harness.Step();
    }
    void TearDown() override {
        if (MahjongSocket* s = MahjongSocket::Instance()) s->Disconnect();
        harness.Step();
        server.Stop();
        SceneWorld::TearDown();
    }

    // Matching on the referee, until the client loads the scene. The clock is held meanwhile: the keep-
    // alive counts frame time, which would otherwise run out in the cheap frames of matching whenever a
    // loaded machine keeps the referee's thread waiting.
    void Match() {
        socket->StartMatching(MahjongSocket::kGameType, {});
        ASSERT_TRUE(harness.AwaitOutside([] { return mahjong::Game::Instance().isInplay; }))
            << socket->errorText;
    }

    // The local seat's answer to what the scene offers: a win when offered, a pon or chi its guide
    // proposes, else the pass; on its turn the guide's first recommended discard, else the drawn tile.
    void Answer(MahjongScene& scene) {
        const mahjong::TurnOffer* offer = scene.offer();
        if (!offer || offer->automatic != mahjong::TurnOffer::Auto::NONE) return;
        mahjong::Player* me = scene.LocalPlayer();
        ASSERT_NE(me, nullptr);
        const int action = me->ack & S::TK_MASK;
        bool taken = false;
        if (offer->tsumo) {
            taken = scene.OnButtonTsumo();
        } else if (offer->ron) {
            taken = scene.OnButtonRon();
        } else if (offer->pass && offer->pon && action == S::TK_PON) {
            taken = scene.OnButtonPon();
            ++calls;
        } else if (offer->pass && offer->chi && action == S::TK_CHI) {
            taken = scene.OnButtonChi();
            ++calls;
        } else if (offer->pass || !offer->selectDiscard || offer->AnyButton()) {
            taken = scene.OnButtonPass();
        } else {
            int slot = 13;
            for (int i = 0; i < 14 && !offer->guideKinds.empty(); ++i) {
                if (mahjong::MahjongConst::Kind(S::TEHAI[me->index][i]) == offer->guideKinds.front())
                    slot = i;
            }
            while (slot > 0 && S::TEHAI[me->index][slot] == 0) --slot;
            taken = scene.OnSelectSutehai(slot);
            ++discards;
        }
        ASSERT_TRUE(taken);
    }

    // Plays the scene's match until done holds or the match has left for the menu; false when it stalls
    // or halts.
    bool Play(const std::function<bool()>& done = [] { return false; }) {
        const bool finished = harness.StepUntil(
            [&] {
                MahjongScene* scene = MahjongScene::Instance();
                if (menuLoads > 0 || done()) return true;
                if (!scene || scene->phase == PHASE::HALT || ::testing::Test::HasFatalFailure()) return false;
                if (mahjong::HandResultView* result = scene->handResult();
                    result && result->button_next->ActiveInHierarchy() && !result->isFinished()) {
                    harness.Tap(*result->button_next);
                    ++results;
                }
                if (auto* final = harness.Find<mahjong::Result1>("Canvas/Results/Result1");
                    final && final->btn_next->ActiveInHierarchy() && !final->finished) {
                    harness.Tap(*final->btn_next);
                    ++finals;
                }
                if (auto* staged = harness.Find<Result2>("Canvas/Results/Result2");
                    staged && staged->btn_ok->ActiveInHierarchy() && !staged->finished)
                    harness.Tap(*staged->btn_ok);
                Answer(*scene);
                return false;
            },
            90.0);
        MahjongScene* scene = MahjongScene::Instance();
        if (!finished && scene)
            ADD_FAILURE() << "stalled: phase " << static_cast<int>(scene->phase) << " wait "
                          << scene->waitEffect << " events " << scene->eventQueue.size() << " notices "
                          << Queue().size();
        return finished;
    }

    // The referee's scores after each hand of the first table.
    std::vector<std::array<int, 4>> RefereeScores() {
        std::vector<std::array<int, 4>> scores;
        server.Run([&] {
            auto* referee = dynamic_cast<standin::MahjongReferee*>(server.Hosted());
            if (referee && referee->TableCount() == 1) scores = referee->Table(0).ScoreHistory();
        });
        return scores;
    }

    void ExpectTheRefereesEnd(const std::vector<std::array<int, 4>>& referee) {
        EXPECT_EQ(refusals, std::vector<std::string>{});
        ASSERT_GE(referee.size(), 4u);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(S::STATUS_SCORE[s], referee.back()[s]) << s;
        EXPECT_EQ(GameData::Instance().multiServerPort, 0);
        EXPECT_TRUE(Main::canLogin);
        EXPECT_FALSE(mahjong::Game::Instance().isInplay);
    }

    standin::MatchServer server{{.keyText = "Om"}};
    MahjongSocket* socket = nullptr;
    uint64_t seed = 20;
    std::chrono::milliseconds cpuDelay{0};
    int calls = 0;
    int discards = 0;
    int results = 0;
    int finals = 0;
};

// Matched by the referee, the scene plays every hand on the server's notices, the local seat answering
// through the scene, and leaves for the menu with the server's final scores on the table.
TEST_F(MahjongSceneOnline, PlaysAWholeMatchOnTheRefereesNotices) {
    ASSERT_NO_FATAL_FAILURE(Match());
    ASSERT_TRUE(Play());
    ASSERT_EQ(menuLoads, 1);
    const auto referee = RefereeScores();
    ExpectTheRefereesEnd(referee);
    EXPECT_GE(discards, 20);
    // Every hand's result was shown and closed, then the final placings.
    EXPECT_EQ(results, static_cast<int>(referee.size()));
    EXPECT_EQ(finals, 1);
}

// A player who does not answer: when the short time and the bank have run out, the move timer throws the
// drawn tile for the seat, and later passes on a call it leaves open; the match goes on to its end.
TEST_F(MahjongSceneOnline, TheMoveTimerActsForASeatThatDoesNotAnswer) {
    ASSERT_NO_FATAL_FAILURE(Match());
    const auto offered = [](bool pass) {
        const MahjongScene* scene = MahjongScene::Instance();
        const mahjong::TurnOffer* offer = scene ? scene->offer() : nullptr;
        return offer && offer->automatic == mahjong::TurnOffer::Auto::NONE && offer->pass == pass &&
               (pass || offer->selectDiscard);
    };
    ASSERT_TRUE(Play([&] { return offered(false); }));
    MahjongScene* scene = MahjongScene::Instance();
    mahjong::Player* me = scene->LocalPlayer();
    ASSERT_TRUE(scene->timerView->active);
    const int drawn = S::TEHAI[me->index][13];
    const int discarded = me->NextSutehaiIndex();
    harness.GetClock().AdvanceRealTime(mahjong::TimerView::kShortTime + me->time_long + 1);
    harness.Step(2);
    EXPECT_EQ(scene->offer(), nullptr);
    ASSERT_EQ(me->NextSutehaiIndex(), discarded + 1);
    EXPECT_EQ(S::SUTEHAI[me->index][discarded], drawn);
    EXPECT_EQ(me->time_long, 0);

    if (Play([&] { return offered(true); }) && menuLoads == 0) {
        ASSERT_TRUE(scene->timerView->active);
        harness.GetClock().AdvanceRealTime(mahjong::TimerView::kShortTime + 1);
        harness.Step(2);
        EXPECT_TRUE(scene->offer() == nullptr || !scene->offer()->pass);
    }
    ASSERT_TRUE(Play());
    ExpectTheRefereesEnd(RefereeScores());
}

// The online table on the local seat's third turn, with its move timer, a stamp it sent and its two lit
// glow sticks held up.
TEST_F(MahjongSceneOnline, APictureOfTheOnlineTable) {
    withPictures = true;
    ASSERT_NO_FATAL_FAILURE(Match());
    ASSERT_TRUE(Play([&] {
        MahjongScene* scene = MahjongScene::Instance();
        mahjong::Player* me = scene ? scene->LocalPlayer() : nullptr;
        return me && scene->offer() && scene->offer()->selectDiscard && !scene->offer()->AnyButton() &&
               me->NextSutehaiIndex() >= 2;
    }));
    MahjongScene* scene = MahjongScene::Instance();
    mahjong::IngameAssets::Instance()->spriteShutampDefault =
        testing::PackagedMahjongPicture("icon_shutamp_dummy");
    mahjong::Game& game = mahjong::Game::Instance();
    game.cyalumeDeck = {{503, 1, 0}, {508, 2, 0}};
    scene->OnSwitchCyalume(0, true);
    scene->OnSwitchCyalume(1, true);
    scene->OnShakeCyalume();
    scene->OnSelectShutamp(12);
    ASSERT_TRUE(harness.StepUntil([&] { return StampShown(*scene, 0); }));
    // The timer held at fixed values, and the wave over.
    scene->timerView->TimerStop();
    scene->LocalPlayer()->time_short = 3.2f;
    harness.Step(50);
    platform::testing::SoftwareFrame frame(harness.GetRuntime());
    frame.Expect(1080, 1920, std::filesystem::path(ZEP52_SCREENSHOT_DIR) / "mahjong_online_table.png", 0.01);
    // Played out, so that the referee has nothing pending when it stops.
    ASSERT_TRUE(Play());
}

// The connection is lost in the middle of the first hand: the player is told, and on OK the client
// rejoins; the new scene replays the hand so far without showing it and plays on to the referee's end.
TEST_F(MahjongSceneOnline, ARejoinAfterALostConnectionPlaysOnToTheEnd) {
    // The referee plays the absent seat meanwhile; slow enough that the match is still on at the rejoin.
    cpuDelay = 30ms;
    ASSERT_NO_FATAL_FAILURE(Match());
    ASSERT_TRUE(Play([&] {
        MahjongScene* scene = MahjongScene::Instance();
        mahjong::Player* me = scene ? scene->LocalPlayer() : nullptr;
        return me && scene->offer() && scene->offer()->selectDiscard && me->NextSutehaiIndex() >= 3;
    }));
    MahjongScene* first = MahjongScene::Instance();
    ASSERT_NE(first, nullptr);
    socket->OnDisconected(SocketDisconnectType::ZeroByteRecieved);
    // The error dialog is on the scene's popups.
    const auto dialog = [] {
        MenuPopup* shown = MenuPopup::Instance();
        return shown && !shown->topLayerItems.empty() ? shown->topLayerItems.back().Get() : nullptr;
    };
    ASSERT_TRUE(harness.StepUntil([&] { return first->phase == PHASE::HALT && dialog(); }));
    auto* ok = dialog()->FindInChildren<platform::Button>();
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(harness.Tap(*ok));
    ASSERT_TRUE(harness.StepUntil([&] {
        MahjongScene* scene = MahjongScene::Instance();
        return scene && scene != first && scene->phase == PHASE::TAIKYOKU;
    })) << socket->errorText;
    EXPECT_TRUE(mahjong::Game::Instance().isOchimodori);
    // The replay left the hand in play: the local seat holds its tiles and its discards so far.
    mahjong::Player* me = MahjongScene::Instance()->LocalPlayer();
    ASSERT_NE(me, nullptr);
    EXPECT_GE(me->NextSutehaiIndex(), 3);
    ASSERT_TRUE(Play());
    ASSERT_EQ(menuLoads, 1);
    ExpectTheRefereesEnd(RefereeScores());
}

}  // namespace
}  // namespace morvane
