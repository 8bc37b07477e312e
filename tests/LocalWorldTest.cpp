// The client on the local world: the login road from an empty data folder, the command groups through
// the client's own records, and a player who is still there when the stand-ins start again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/RijndaelCrypt.h"
#include "core/Utility.h"
#include "core/protocol/beginSingleGame.h"
#include "core/protocol/gacha.h"
#include "core/protocol/getIdolCardList.h"
#include "core/protocol/getPresentBoxInfo.h"
#include "core/protocol/login.h"
#include "core/protocol/searchFriend.h"
#include "data/MasterData.h"
#include "mahjong/match/state/Record.h"
#include "platform/content/ContentBundle.h"
#include "platform/settings/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/testing/Harness.h"
#include "standin/Standins.h"
#include "standin/TestFolder.h"
#include "ui/widgets/SyougouManager.h"

namespace morvane {
namespace {

constexpr int kFastFps = 1000000;  // keeps frame time nearly still while waiting on the network

// What one command came to. The result starts as a failure, so a command that never answers cannot
// pass for a success. Such a silence is told apart from a real refusal by done, which only the
// callback sets and which Run waits for.
struct Outcome {
    bool done = false;
    ClientBase::RESULTTYPE result = ClientBase::API_FIALED;
    std::shared_ptr<Protocol> protocol;
};

class LocalWorldTest : public ::testing::Test {
protected:
    // The order matters: the world keeps its data inside the folder, and the settings below are
    // read from the running world. All of it is in place before SetUp makes the first client.
    static void SetUpTestSuite() {
        folder_ = new standin::TestFolder();
        StartWorld();
        // What the program does at start with the world's settings.
        platform::Settings settings = WorldSettings();
        // The client's files and the world's lie side by side under one temporary folder, in
        // "client" and "world", so starting the world again leaves both in place.
        auto data = platform::DataFolder::Open(folder_->File("client"));
        ASSERT_TRUE(data);
        Utility::SetDataFolder(std::make_shared<const platform::DataFolder>(*data));
        // The file password and the cipher vector are taken from the world's settings only here.
        // The restart in the test below repeats Configure but not these two, so the values set now
        // stay in force for the whole suite.
        Utility::SetPassKey(settings.GetString(platform::Settings::LocalFilePassword));
        RijndaelCrypt::SetInitVector(settings.GetString(platform::Settings::CipherIV));
        Configure(settings);
        GameData::Instance().deviceId = "local-world-device";
    }
    // The world goes first because its data directory lies inside the folder.
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
        delete folder_;
    }
    // Stores an owning raw pointer, released from the one Start returns, over whatever world_
    // held. A caller that starts the world again must delete the old one first.
    static void StartWorld() {
        world_ =
            standin::Standins::Start({.dataDir = folder_->File("world"), .fixtureFile = ZEP52_FIXTURE_FILE})
                .release();
        ASSERT_TRUE(world_);
    }
    // The client settings the world hands out, as the program takes them.
    static platform::Settings WorldSettings() {
        platform::Settings settings;
        const nlohmann::json values = world_->ClientSettings();
        for (const auto& [key, value] : values.items()) {
            // Only string values are carried over. Asking the JSON library for a string from a
            // number or a flag would throw, so other kinds are passed by.
            if (value.is_string()) settings.SetString(key, value.get<std::string>());
        }
        return settings;
    }
    static void Configure(platform::Settings& settings) {
        ConstDefine::Configure({.domain = world_->Settings().gameServerHost});
        Client::ConfigureFrom(settings);
    }

    void SetUp() override {
        harness = std::make_unique<platform::testing::Harness>(kFastFps);
        // A plain pointer into the harness's scene, to be used only together with the harness that
        // made it.
        client = harness->Scene().AddChild<Client>();
    }
    void TearDown() override { harness.reset(); }

    // Turns a callback command into a plain call: send must report that the command went out, then
    // frames are stepped until the callback has filled the outcome or the limit of 20 is reached.
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    Outcome Run(const std::function<bool(Client&, ClientBase::OnResultDelegate)>& send) {
        Outcome outcome;
        EXPECT_TRUE(send(*client, [&](ClientBase::RESULTTYPE r, const std::shared_ptr<Protocol>& p) {
            outcome.done = true;
            outcome.result = r;
            outcome.protocol = p;
        }));
        EXPECT_TRUE(harness->StepUntil([&] { return outcome.done; }, 20.0));
        return outcome;
    }
    void LogIn() {
        int32_t error = 0;
        const Outcome login = Run([&](Client& c, auto cb) { return c.Login(error, cb); });
        ASSERT_EQ(login.result, ClientBase::SUCCESS) << world_->Game().Requests().size();
        // The login answer names the master data groups to fetch, and they are fetched one after
        // another. An answer without the list counts as an empty one, so nothing is fetched.
        for (int32_t group : static_cast<protocol::login&>(*login.protocol)
                                 .masterGroupIdList.value_or(std::vector<int32_t>{})) {
            ASSERT_EQ(Run([&](Client& c, auto cb) { return c.GetMasterData(group, nullptr, cb); }).result,
                      ClientBase::SUCCESS);
        }
    }

    // Looked up afresh at each call, so a check sees the record that is in place after the latest
    // command or login.
    static userData& Data() { return *GameData::Instance()._userData; }
    static userInfo& Info() { return *GameData::Instance()._userInfo; }

    static standin::TestFolder* folder_;
    static standin::Standins* world_;
    std::unique_ptr<platform::testing::Harness> harness;
    Client* client = nullptr;
};

standin::TestFolder* LocalWorldTest::folder_ = nullptr;
standin::Standins* LocalWorldTest::world_ = nullptr;

// One command through the client and what the player sees change in the client's own records.
struct Step {
    const char* name;
    std::function<bool(Client&, ClientBase::OnResultDelegate)> send;
    // Left empty for the refused commands, where only the result is compared.
    std::function<void(const Protocol&)> check;
    ClientBase::RESULTTYPE result = ClientBase::SUCCESS;
};

// One continuous story: each step builds on the state the earlier ones left, so the steps cannot
// be reordered or run alone.
TEST_F(LocalWorldTest, APlayerMadeOnTheLoginRoadPlaysAndIsStillThereAfterARestart) {
    ASSERT_EQ(Run([](Client& c, auto cb) { return c.CreateDeviceKey(cb); }).result, ClientBase::SUCCESS);
    ASSERT_EQ(Run([](Client& c, auto cb) { return c.CreateUser("ローカル", 0, cb); }).result,
              ClientBase::SUCCESS);
    {
        SCOPED_TRACE("first login");
        LogIn();
    }
    ASSERT_TRUE(ClientBase::IsLogin());
    const MasterData& master = MasterData::Instance();
    ASSERT_EQ(master.mstIdolMemberList->size(), 8u);
    ASSERT_NE(master.mstIdolCardList->FindByCardId(101101), nullptr);
    EXPECT_EQ(Data().playerName, "ローカル");
    // Copies, not references: the later checks measure changes against these starting values.
    const int coins = Data().coin, hearts = Data().heart;

    mahjong::Record record;
    const int32_t points[4] = {32000, 28000, 22000, 18000};
    std::copy(points, points + 4, record.points);
    // Set by the check of beginSingleGame and sent by both endSingleGame steps. Those lambdas
    // capture it by reference, since a copy would be taken while the list is built and stay 0.
    int64_t transaction = 0;
    std::string friendId;
    const std::vector<Step> steps = {
        {"changeName", [](Client& c, auto cb) { return c.ChangeName("新しい名前", cb); },
         [](const Protocol&) { EXPECT_EQ(Data().playerName, "新しい名前"); }},
        {"changeName refused", [](Client& c, auto cb) { return c.ChangeName("", cb); }, nullptr,
         ClientBase::API_FIALED},
        {"beginSingleGame", [](Client& c, auto cb) { return c.BeginSingleGame(1, 0, 0, false, cb); },
         [&](const Protocol& p) {
             // A reply of another type makes the reference cast throw, which fails the test.
             const auto& begin = dynamic_cast<const protocol::beginSingleGame&>(p);
             transaction = begin.gameTransactionId;
             EXPECT_NE(transaction, 0);
             ASSERT_EQ(begin.seatList.size(), 4u);
             EXPECT_EQ(begin.seatList[0].playerName, "新しい名前");
             EXPECT_EQ(Data().heart, hearts - 1);
         }},
        {"endSingleGame", [&](Client& c, auto cb) { return c.EndSingleGame(transaction, false, record, cb); },
         [&](const Protocol& p) {
             // The reward is checked twice, in the raw reply and then in the client's own coin
             // count.
             EXPECT_EQ(p.joResult->GetInt("getCoin", 0), 300);
             EXPECT_EQ(Data().coin, coins + 300);
         }},
        {"endSingleGame twice",
         [&](Client& c, auto cb) { return c.EndSingleGame(transaction, false, record, cb); }, nullptr,
         ClientBase::API_FIALED},
        {"gacha", [](Client& c, auto cb) { return c.Gacha(101, 2, cb); },
         [&](const Protocol&) {
             EXPECT_EQ(GameData::Instance().gacha_winPrizeList.size(), 1u);
             // The draw costs the 300 coins the game paid, which brings the count back to where it
             // began. It also shows that the refused second ending added nothing.
             EXPECT_EQ(Data().coin, coins + 300 - 300);
         }},
        {"getIdolCardList", [](Client& c, auto cb) { return c.GetIdolCardList(1, cb); },
         [](const Protocol& p) {
             const auto& list = dynamic_cast<const protocol::getIdolCardList&>(p).userIdolCardList;
             ASSERT_TRUE(list);
             ASSERT_FALSE(list->empty());
             EXPECT_EQ(list->front().memberId, 1);
         }},
        {"changeIcon of an icon not owned", [](Client& c, auto cb) { return c.ChangeIcon(4, cb); }, nullptr,
         ClientBase::API_FIALED},
        {"receivePresentBox", [](Client& c, auto cb) { return c.ReceivePresentBox(1, true, 0, cb); },
         // The welcome coins and the coins of the campaign's first day.
         [&](const Protocol&) { EXPECT_EQ(Data().coin, coins + 2000); }},
        {"getFriendInfo",
         [](Client& c, auto cb) { return c.GetFriendInfo(protocol::getFriendInfo::recommended, cb); },
         [&](const Protocol&) {
             ASSERT_FALSE(Info().recommendedFriendList->empty());
             // Kept for the applyFriend step and for the check after the restart.
             friendId = Info().recommendedFriendList->front().userId;
         }},
        {"applyFriend", [&](Client& c, auto cb) { return c.ApplyFriend(friendId, cb); },
         [&](const Protocol&) { EXPECT_NE(Info().userFriendList->FindById(friendId), nullptr); }},
    };
    // An unexpected result ends the whole test, as later steps rely on earlier ones. An ASSERT
    // inside a check only leaves that check.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const Outcome outcome = Run(step.send);
        ASSERT_EQ(outcome.result, step.result);
        if (step.check) step.check(*outcome.protocol);
    }

    // The stand-ins start again on the same world: the same player logs in with the same device.
    const int64_t userId = GameData::Instance().userId;
    const int coinsNow = Data().coin;
    // The old world must be gone before a new one opens the same data directory, and StartWorld
    // would otherwise overwrite the only pointer to it.
    delete world_;
    StartWorld();
    platform::Settings settings = WorldSettings();
    Configure(settings);
    // Dropped before SetUp, because assigning a new harness there would build the new one while
    // the old one and its client still exist.
    harness.reset();
    SetUp();  // a new client, as the next run of the program makes it
    // No device key or user is created this time: the login has to succeed with what the client
    // and the world kept.
    LogIn();
    EXPECT_EQ(GameData::Instance().userId, userId);
    EXPECT_EQ(Data().playerName, "新しい名前");
    EXPECT_EQ(Data().coin, coinsNow);
    EXPECT_NE(Info().userFriendList->FindById(friendId), nullptr);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// The content the world serves: its version list names every bundle of the folder with its size, and
// each bundle loads with the pictures the client asks it for.
TEST(LocalWorldContent, TheVersionListNamesEveryBundleAndTheyLoad) {
    const std::filesystem::path folder = std::filesystem::path(ZEP52_WORLD_CONTENT_DIR) / "android";
    std::ifstream in(folder / "AssetVersion.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value that is no
    // object, so the next check reports it with its hint.
    const nlohmann::json versions = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(versions.is_object()) << "the world's content is built with the build (target world_content)";
    ASSERT_FALSE(versions.value("time", "").empty());
    size_t listed = 0;
    for (const auto& entry : versions.at("assetBundleHashDatas")) {
        const std::string name = entry.at("assetBundleName");
        SCOPED_TRACE(name);
        ASSERT_EQ(std::filesystem::file_size(folder / name), entry.at("assetBundleSize").get<uint64_t>());
        EXPECT_EQ(entry.at("assetBundleHash").get<std::string>().size(), 32u);
        ++listed;
    }
    // The extra one is AssetVersion.json itself, which lies in the folder but is not in its own
    // list: three bundles make four directory entries. A stray file that the list does not name
    // breaks the equality.
    EXPECT_EQ(listed + 1,
              static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {})));
    // A card in the middle size: bundle and picture are its id followed by "_m"; a member's cut-in.
    const struct {
        const char* bundle;
        const char* asset;
    } pictures[] = {{"101101_m", "101101_m"},        {"103309_l", "103309_l"},
                    {"fxhonnin4", "fx_honnin_tx_4"}, {"iconshutamp", "icon_shutamp_00000003"},
                    {"iconface0000", "icon_2"},      {"iconsyougou", "syougou_icon_10001"}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.bundle);
        auto bundle = platform::ContentBundle::LoadFromFile(folder / p.bundle);
        ASSERT_NE(bundle, nullptr);
        EXPECT_NE(bundle->LoadAsset(p.asset, platform::AssetType::Sprite), nullptr);
    }
    // The titles' colour table, as the title badges read it.
    {
        auto bundle = platform::ContentBundle::LoadFromFile(folder / "iconsyougou");
        ASSERT_NE(bundle, nullptr);
        auto table = bundle->LoadAsset("ScriptableSyougou", platform::AssetType::Data);
        ASSERT_NE(table, nullptr);
        // Built from both ends of the byte range, so the text keeps its full length even if it
        // holds a zero byte.
        const auto parsed =
            morvane::ScriptableSyougou::Parse(std::string(table->bytes.begin(), table->bytes.end()));
        ASSERT_TRUE(parsed);
        EXPECT_FALSE(parsed->lstInfo.empty());
    }
    // When the build made the sounds, every member of the world has a voice bundle (the content check
    // at login fetches the favourite member's), and its lines are sounds the client plays.
    if (std::filesystem::exists(folder / "voice_zep_001_o")) {
        std::ifstream fixture(ZEP52_FIXTURE_FILE);
        const nlohmann::json world = nlohmann::json::parse(fixture, nullptr, false);
        ASSERT_TRUE(world.contains("members"));
        for (const auto& member : world.at("members")) {
            char name[32];
            // The id is padded to three digits: member 7 is looked for as voice_zep_007_o.
            std::snprintf(name, sizeof name, "voice_zep_%03d_o", member.at("memberId").get<int>());
            SCOPED_TRACE(name);
            auto voices = platform::ContentBundle::LoadFromFile(folder / name);
            ASSERT_NE(voices, nullptr);
            ASSERT_FALSE(voices->Entries().empty());
            // Only the first entry of each bundle is loaded, as a sample, and the check above
            // makes sure there is one.
            EXPECT_NE(voices->LoadAsset(voices->Entries().front().name, platform::AssetType::AudioClip),
                      nullptr);
        }
    }
}

}  // namespace
}  // namespace morvane
