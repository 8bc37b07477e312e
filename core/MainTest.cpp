// Start-up, the rejoin at start and the match starts against the stand-in game server.
#include "core/Main.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "core/protocol/getMultiServerInfo.h"
#include "platform/audio/AudioDevice.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Option.h"
#include "ui/content/ImageLoder.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogWarningFavoriteDeck.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

// Records what Main asks of a game's match layer.
struct RecordingLayer : Main::MatchLayer {
    // The reply is ignored; a count is enough for the tests to tell whether a begin command got as
    // far as the match layer.
    void InitSinglePlay(Protocol&) override { ++singlePlays; }
    void StartOchimodori() override { ++rejoins; }
    // Keeps the game type of each call, so a test can see both a repeated start and a start for
    // the wrong game. The cancel callback is dropped and never run.
    void StartMatching(int32_t gameType, Main::OnCancelMatching) override { matchings.push_back(gameType); }
    void Disconnect() override { ++disconnects; }
    int singlePlays = 0, rejoins = 0, disconnects = 0;
    std::vector<int32_t> matchings;
};

// Stands in for the out-game screens. The calls are kept in order as words, so one comparison
// shows which screen was opened and that no other was.
struct RecordingScreens : Main::Screens {
    void ShowTitle(bool) override { shown.push_back("title"); }
    void ShowCollection() override { shown.push_back("collection"); }
    std::vector<std::string> shown;
};

// A begin reply with four seats of 25000 points each. It has no result keys, so Protocol::Parse
// reads them as 0 and accepts it; the transaction id 4711 is what a test later looks for in
// GameData.
nlohmann::json Seats() {
    nlohmann::json seats = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) seats.push_back({{"playerId", i}, {"point", 25000}});
    return {{"gameTransactionId", 4711}, {"seatList", seats}};
}

// Gives each test both recording layers, the screens, a popup holder and an open scene changer, so
// that Main can run a whole start without real match code.
class MainTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        // Game types 1 and 2 are slots of Main's static layer table. It holds plain pointers into
        // this fixture, which is why TearDown must null them.
        Main::RegisterMatchLayer(1, &mahjong);
        Main::RegisterMatchLayer(2, &babanuki);
        Main::RegisterScreens(&screens);
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        // A scene load needs a current transition to close and does nothing without one, so an
        // opened changer has to be in place before any start.
        platform::Instantiate<SceneChanger>(SceneChanger::Standard(), &harness->Scene())->Open(true);
        // Replaces the content of the match scene by a counter, which makes the end of a
        // successful start visible.
        harness->GetRuntime().RegisterScene("mahjong", [this](platform::SceneObject&) { ++mahjongLoads; });
    }
    // Unregisters before the base class takes the world down, so that Main holds no pointer to a
    // layer or screen of a finished test.
    void TearDown() override {
        Main::RegisterMatchLayer(1, nullptr);
        Main::RegisterMatchLayer(2, nullptr);
        Main::RegisterScreens(nullptr);
        ClientTestWorld::TearDown();
    }

    // Counts over the whole life of the server, not since the last call, so a test with two starts
    // must expect the sum.
    size_t Count(const std::string& command) {
        size_t n = 0;
        for (const auto& name : CommandsReceived(*server)) n += name == command ? 1 : 0;
        return n;
    }

    RecordingLayer mahjong, babanuki;
    RecordingScreens screens;
    // Outlives the harness, whose persistent audio service plays on it.
    platform::NullAudioDevice device;
    MenuPopup* popups = nullptr;
    int mahjongLoads = 0;
};

// A record counts as resumable only with a port, an address and a token; the first three rows each
// lack one of them. The last row is a complete record of the other game: login stays blocked, but
// the mahjong layer must not be called.
TEST_F(MainTest, FirstFrameRejoinsOnlyAFullyRecordedMatch) {
    struct Case {
        int32_t gameType, port;
        const char* ip;
        const char* token;
        bool canLogin;
        int mahjongRejoins;
    };
    const Case cases[] = {
        {1, 0, "10.0.0.1", "t", true, 0},  // port 0: nothing to resume
        {1, 7000, "", "t", true, 0},          {1, 7000, "10.0.0.1", "", true, 0},
        {1, 7000, "10.0.0.1", "t", false, 1}, {2, 7000, "10.0.0.1", "t", false, 0},
    };
    for (const Case& c : cases) {
        GameData& game = GameData::Instance();
        game.multiGameType = c.gameType;
        game.multiServerPort = c.port;
        game.multiServerIp = c.ip;
        game.multiToken = c.token;
        game.SaveMultiGameInfo();
        // The layer is shared by all rows, so its counter starts again for each.
        mahjong.rejoins = 0;
        auto* main = harness->Scene().AddChild<Main>();
        // The flag is static and is true after the first row, so this also checks that creating
        // Main sets it back to false.
        EXPECT_FALSE(Main::canLogin);
        harness->Step();
        EXPECT_EQ(Main::canLogin, c.canLogin) << c.port << c.ip << c.token;
        EXPECT_EQ(mahjong.rejoins, c.mahjongRejoins);
        // Main allows one instance, so the old one is destroyed and a frame is run before the next
        // row adds another.
        platform::Destroy(main);
        harness->Step();
    }
    // The record is saved data; left in place it would look like an interrupted match to a later
    // test.
    GameData::Instance().ClearMultiGameInfo();
}

TEST_F(MainTest, SingleBeginResendsFiveTimeOutsThenShowsTheError) {
    LogIn();
    client->TimeoutSec = 1;
    // The delay of 1500 ms is longer than the client's time-out of 1 second, so every attempt
    // times out although the server has a valid answer ready.
    server->SetFault("beginSingleGame", standin::GameServer::Fault::Delay(std::chrono::milliseconds(1500)));
    server->On("beginSingleGame", [](const nlohmann::json&) { return Seats(); });
    Main::StartSingleMahjong();
    ASSERT_TRUE(harness->StepUntil([&] { return !popups->topLayerItems.empty(); }, 30));
    EXPECT_NE(dynamic_cast<DialogNetError*>(popups->topLayerItems.back().Get()), nullptr);
    const auto requests = server->Requests();
    // One first request and kBeginRetries, that is 5, repeats.
    ASSERT_EQ(requests.size(), 6u);
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto sent = nlohmann::json::parse(requests[i].text);
        // The first request must not be marked as a retry; requests 1 to 5 must be.
        EXPECT_EQ(sent.value("isRetry", false), i > 0) << i;
    }
    EXPECT_EQ(mahjong.singlePlays, 0);
}

TEST_F(MainTest, EveryLoadEmptiesTheSpriteCacheAndTheMenuTakesTheStoredMusicVolume) {
    auto* audio = harness->Scene().AddChild<AudioManager>(&device);
    auto* images = harness->Scene().AddChild<ImageLoder>();
    harness->Step();
    // Option is shared by the whole process, so the old volume is kept here and put back at the
    // end.
    const float stored = Option::Instance().bgmVolume;
    // 0.25 has an exact binary form, so the comparisons below can use plain equality.
    Option::Instance().bgmVolume = 0.25f;
    images->cacheList.Add(std::make_shared<ImageLoder::Cache>());
    Main::LoadMahjong();
    EXPECT_EQ(images->cacheList.Count(), 0u);
    // Loading a match scene must leave the music volume alone; only the menu load applies the
    // stored one.
    EXPECT_NE(audio->BGMVolume, 0.25f);
    // The first load has emptied the list, so a new entry is needed for the second check to prove
    // anything.
    images->cacheList.Add(std::make_shared<ImageLoder::Cache>());
    Main::LoadMenu();
    EXPECT_EQ(images->cacheList.Count(), 0u);
    EXPECT_EQ(audio->BGMVolume, 0.25f);
    Option::Instance().bgmVolume = stored;
}

TEST_F(MainTest, SingleBeginPreparesTheMatchAndLoadsItsScene) {
    // The scene loads behind the closing transition, which runs on frame time.
    harness->GetClock().SetFramesPerSecond(1000);
    LogIn();
    server->On("beginSingleGame", [](const nlohmann::json&) { return Seats(); });
    Main::StartSingleMahjong();
    // The scene load is the last step of the start, so the layer and the game data can be checked
    // as soon as it is seen.
    ASSERT_TRUE(harness->StepUntil([&] { return mahjongLoads == 1; }));
    EXPECT_EQ(mahjong.singlePlays, 1);
    EXPECT_EQ(GameData::Instance().gameTransactionId, 4711);
}

TEST_F(MainTest, ADeckRefusalWarnsAndItsOkOpensTheCollection) {
    LogIn();
    // The result type 1 makes Protocol::Parse refuse the reply, and the code 1231 selects the deck
    // warning.
    server->On("beginSingleOldMaid", [](const nlohmann::json&) {
        return nlohmann::json{
            {"resultType", 1}, {"resultCode", 1231}, {"dialogMsg", "デッキを確認してください"}};
    });
    Main::StartSingleBabanuki();
    // This warning goes to the base layer of the popups, while the network error in the time-out
    // test goes to the top layer.
    ASSERT_TRUE(harness->StepUntil([&] { return !popups->baseLayerItems.empty(); }));
    auto* warning = dynamic_cast<DialogWarningFavoriteDeck*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(warning, nullptr);
    warning->OnCollection();
    // The list must hold this one entry: a deck refusal does not pass through the title first.
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"collection"}));
}

TEST_F(MainTest, ARunningMatchIsRejoinedInsteadOfCallingBack) {
    LogIn();
    server->On("getMultiServerInfo", [](const nlohmann::json&) {
        // A key past 32 bits, as text.
        return nlohmann::json{{"serverIp", "10.0.0.9"},
                              {"serverPortNo", 7100},
                              {"authKey", "8589934593"},
                              {"isPlaying", true},
                              {"gameType", 1}};
    });
    bool called = false;
    Main::GetMultiSeverInfo(1, 1, [&](bool, const auto&) { called = true; });
    ASSERT_TRUE(harness->StepUntil([&] { return mahjong.rejoins == 1; }));
    // Runs a few more frames, so that a callback arriving after the rejoin would still be noticed.
    harness->Step(3);
    EXPECT_FALSE(called);
    const GameData& game = GameData::Instance();
    // The key is 2^33 + 1; cut to 32 bits it would be 1, so this shows that the full width is
    // kept.
    EXPECT_EQ(game.multiAuthKey, 8589934593);
    // The reply has no token, so the one recorded with the match is that of the logged-in player.
    EXPECT_EQ(game.multiToken, "token-0001");
    GameData::Instance().ClearMultiGameInfo();
}

TEST_F(MainTest, OnlineStartAsksForAServerOnceThenMatches) {
    LogIn();
    // Without a recorded server the start has to ask for one first.
    GameData::Instance().ClearMultiGameInfo();
    server->On("getMultiServerInfo", [](const nlohmann::json&) {
        return nlohmann::json{
            {"serverIp", "10.0.0.9"}, {"serverPortNo", 7100}, {"authKey", 3}, {"gameType", 2}};
    });
    Main::StartMultiBabanuki(2, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return !babanuki.matchings.empty(); }));
    // Gives a second request or a second matchmaking start time to show up before the counts are
    // checked.
    harness->Step(3);
    EXPECT_EQ(babanuki.matchings, (std::vector<int32_t>{2}));
    EXPECT_EQ(Count("getMultiServerInfo"), 1u);

    // An answer without a server address ends the start instead of asking again and again.
    GameData::Instance().ClearMultiGameInfo();
    // Missing result keys read as 0, so this reply is accepted, yet it leaves no server to match
    // on.
    server->On("getMultiServerInfo", [](const nlohmann::json&) { return nlohmann::json{{"gameType", 2}}; });
    Main::StartMultiBabanuki(2, nullptr);
    harness->Step(30);
    ASSERT_TRUE(harness->StepUntil([&] { return Count("getMultiServerInfo") == 2; }));
    harness->Step(30);
    // The first start sent one request and this one adds exactly one more.
    EXPECT_EQ(Count("getMultiServerInfo"), 2u);
    EXPECT_EQ(babanuki.matchings.size(), 1u);

    Main::EndMultiBabanuki();
    EXPECT_TRUE(Main::canLogin);
    EXPECT_EQ(babanuki.disconnects, 1);
    // Port 0 is the state in which the next start-up finds nothing to rejoin.
    EXPECT_EQ(GameData::Instance().multiServerPort, 0);
}

}  // namespace
}  // namespace morvane
