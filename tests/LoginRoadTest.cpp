// The login road from an empty data folder to a logged-in player with master data on disk, and a
// second process that starts from what the first one left.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/RijndaelCrypt.h"
#include "core/Utility.h"
#include "core/protocol/login.h"
#include "data/MasterData.h"
#include "platform/settings/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/testing/Harness.h"
#include "standin/Standins.h"
#include "standin/TestFolder.h"

// Drives the client through device registration, user creation, login and master-data download
// against scripted server replies, then starts the same test binary again to check what was kept
// on disk. LoginRoadServer holds the server state for both processes, so it has to live until the
// child has exited. LoginRoad sends one command at a time through Run, which steps the harness
// until the callback has filled an Outcome. The child learns the settings file and data folder
// from two environment variables. The recorded command list, checked last, ties both runs
// together.
extern char** environ;

namespace morvane {
namespace {

// Set by the first test for its child process. The second test needs both variables and skips
// itself when either is missing.
constexpr char kSettingsEnv[] = "ZEP52_E2E_SETTINGS";
constexpr char kDataEnv[] = "ZEP52_E2E_DATA";
constexpr int kFastFps = 1000000;  // keeps frame time nearly still while waiting on the network

// The game server's side of the login road: one device, one player, two master-data groups.
class LoginRoadServer {
public:
    // The handlers capture this, so the object must stay alive and in place for as long as these
    // commands can arrive. The tables are filled before the handlers are registered.
    explicit LoginRoadServer(standin::GameServer& server) {
        const char* tables[] = {"mstSecretQuestionList",
                                "mstUrlList",
                                "mstIconList",
                                "mstIconRarityTypeList",
                                "mstPushNotificationList",
                                "mstIdolMemberList",
                                "mstIdolCardList",
                                "mstIdolCardLevelUpList",
                                "mstSyogoList",
                                "mstStampList",
                                "mstCoinUpTicketList",
                                "mstCardExpUpTicketList",
                                "mstMissionList",
                                "mstIdolMessageWordList",
                                "mstIdolMessageWordTypeList",
                                "mstTalentList",
                                "mstCyalumeList",
                                "mstGameRecordTypeList",
                                "mstOldMaidRecordTypeList",
                                "mstIconCategoryList"};
        // Indexes 0 to 9 go to group 1 and 10 to 19 to group 2. Versions run from 2 to 21, so none
        // equals the 0 that ClientVersion gives for a table the client does not list. Tables
        // without a row below still get an empty array, so a reply carries an entry for them too.
        for (size_t i = 0; i < std::size(tables); ++i) {
            groups_[i < 10 ? 1 : 2].push_back(tables[i]);
            versions_[tables[i]] = static_cast<int>(i) + 2;
            records_[tables[i]] = nlohmann::json::array();
        }
        records_["mstIconList"] = {{{"iconId", 41}, {"iconName", "アイコン"}}};
        records_["mstIdolMemberList"] = {{{"memberId", 7}, {"memberName", "メンバー"}}};

        server.On("createDeviceKey", [this](const nlohmann::json& req) {
            std::lock_guard<std::mutex> lock(mutex_);
            // The key is derived from what the client sends, so the second process can check it
            // exactly: "e2e-device-0001" becomes "dk-e2e-device-0001".
            deviceKey_ = "dk-" + req.value("clientDeviceKey", std::string());
            return nlohmann::json{{"deviceKey", deviceKey_}, {"masterVerList", nlohmann::json::array()}};
        });
        server.On("createUser", [this](const nlohmann::json& req) {
            std::lock_guard<std::mutex> lock(mutex_);
            // Each handler that can refuse uses its own code, so a failed run shows which check
            // stopped it: 10 here, 11 for login, 12 for getMasterData.
            if (req.value("deviceKey", std::string()) != deviceKey_) return Refused(10);
            playerName_ = req.value("playerName", std::string());
            return nlohmann::json{{"userId", kUserId},
                                  {"encryptUserId", "PUB901"},
                                  {"contractVerId", 1},
                                  {"privacyPolicyVerId", 1}};
        });
        server.On("login", [this](const nlohmann::json& req) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (req.value("deviceKey", std::string()) != deviceKey_ || req.value("userId", 0) != kUserId)
                return Refused(11);
            // Each login replaces the token, from "token-1" to "token-2" and so on, and
            // getMasterData accepts just the latest one.
            token_ = "token-" + std::to_string(++logins_);
            nlohmann::json groups = nlohmann::json::array();
            // One outdated table is enough to list its whole group, and the break keeps the group
            // from being listed twice. The map iterates in key order, so a client without versions
            // gets groups 1 and 2 in that order, while one that reports all 20 current versions
            // gets an empty list.
            for (const auto& [group, names] : groups_) {
                for (const auto& name : names) {
                    if (ClientVersion(req, name) != versions_[name]) {
                        groups.push_back({{"groupId", group}});
                        break;
                    }
                }
            }
            return nlohmann::json{{"token", token_}, {"masterGroupIdList", groups}};
        });
        server.On("getMasterData", [this](const nlohmann::json& req) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (req.value("token", std::string()) != token_) return Refused(12);
            nlohmann::json info = nlohmann::json::object();
            // An unknown or absent groupId finds no names and yields an empty masterDataInfo
            // instead of a refusal.
            for (const auto& name : groups_[req.value("groupId", 0)]) info[name] = records_[name];
            // The versions of all 20 tables are sent with either group, not just those of the
            // group asked for.
            nlohmann::json versions = nlohmann::json::array();
            for (const auto& [name, version] : versions_)
                versions.push_back({{"tableName", name}, {"version", version}});
            return nlohmann::json{{"masterDataInfo", info}, {"masterVerList", versions}};
        });
    }

    static constexpr int kUserId = 901;

    // Reads without the mutex because versions_ keeps its entries and values after the
    // constructor. An unknown table name throws std::out_of_range.
    int Version(const std::string& table) const { return versions_.at(table); }

private:
    static nlohmann::json Refused(int code) { return {{"resultType", 1}, {"resultCode", code}}; }
    static int ClientVersion(const nlohmann::json& req, const std::string& table) {
        // A missing list or a table absent from it counts as version 0, which makes the table
        // outdated for login.
        for (const auto& entry : req.value("masterVerList", nlohmann::json::array())) {
            if (entry.value("tableName", std::string()) == table) return entry.value("version", 0);
        }
        return 0;
    }

    // Held by all four handlers, as they share the key, the token and the login count.
    std::mutex mutex_;
    std::map<int, std::vector<std::string>> groups_;
    std::map<std::string, int> versions_;
    std::map<std::string, nlohmann::json> records_;
    std::string deviceKey_;
    std::string playerName_;
    std::string token_;
    int logins_ = 0;
};

// What the program does at start with its settings file, as far as the login road needs it.
bool StartFromSettings(const std::filesystem::path& settingsFile, const std::filesystem::path& dataDir) {
    platform::Settings settings;
    // Both early returns come before the global state below is touched.
    if (settings.Load(settingsFile) != platform::Settings::LoadResult::Loaded) return false;
    auto folder = platform::DataFolder::Open(dataDir);
    if (!folder) return false;
    // Folder, pass key and init vector are set before GameData is first used here. The second run
    // expects its stored user right after this function, with no load call of its own, so keep
    // this order.
    Utility::SetDataFolder(std::make_shared<const platform::DataFolder>(*folder));
    Utility::SetPassKey(settings.GetString(platform::Settings::LocalFilePassword));
    RijndaelCrypt::SetInitVector(settings.GetString(platform::Settings::CipherIV));
    std::string host = settings.GetString(platform::Settings::GameServerHost);
    const std::string path = "/" + std::string(ConstDefine::SERVER_API_PATH);
    // Cuts a trailing API path so that the domain holds the host alone: with an API path of "x",
    // "h:1/x" becomes "h:1". A host without that ending stays as it is, and the size check keeps a
    // value that is nothing but the path from becoming empty.
    if (host.size() > path.size() && host.ends_with(path)) host.resize(host.size() - path.size());
    ConstDefine::Configure({.domain = host});
    Client::ConfigureFrom(settings);
    GameData::Instance().deviceId = "e2e-device-0001";
    GameData::Instance().osVer = "TestOS 1.0";
    return true;
}

struct Outcome {
    bool done = false;
    // Starts as a failure, so a callback that never runs cannot pass for SUCCESS.
    ClientBase::RESULTTYPE result = ClientBase::API_FIALED;
    std::shared_ptr<Protocol> protocol;
    // The delegate writes through this, so the Outcome must not move or go away before the
    // callback has run. done is kept apart from result because a failed command also ends the
    // wait.
    ClientBase::OnResultDelegate Record() {
        return [this](ClientBase::RESULTTYPE r, const std::shared_ptr<Protocol>& p) {
            done = true;
            result = r;
            protocol = p;
        };
    }
};

// Sends one command and steps until its callback has run.
template <class Send>
Outcome Run(platform::testing::Harness& harness, Send send) {
    Outcome outcome;
    // EXPECT is used because the ASSERT macros need a function returning void. After a failure the
    // caller still gets an Outcome.
    EXPECT_TRUE(send(outcome.Record()));
    EXPECT_TRUE(harness.StepUntil([&] { return outcome.done; }));
    return outcome;
}

std::vector<int32_t> LoginRoad(platform::testing::Harness& harness, Client& client, bool newPlayer) {
    // A returning player skips both steps and relies on the stored device key and user id. For a
    // new one the order matters, as createUser is refused without the key that createDeviceKey
    // handed out.
    if (newPlayer) {
        EXPECT_EQ(Run(harness, [&](auto cb) { return client.CreateDeviceKey(cb); }).result,
                  ClientBase::SUCCESS);
        EXPECT_EQ(Run(harness, [&](auto cb) { return client.CreateUser("プレイヤー", 0, cb); }).result,
                  ClientBase::SUCCESS);
    }
    int32_t error = 0;
    Outcome login = Run(harness, [&](auto cb) { return client.Login(error, cb); });
    EXPECT_EQ(login.result, ClientBase::SUCCESS);
    // Without a reply object there is no group list to read, and the cast below would dereference
    // null.
    if (!login.protocol) return {};
    const auto& groups = static_cast<protocol::login&>(*login.protocol).masterGroupIdList;
    EXPECT_TRUE(groups.has_value());
    std::vector<int32_t> fetched = groups.value_or(std::vector<int32_t>{});
    // Each group is awaited before the next is requested, which gives the fixed command order that
    // the first test compares.
    for (int32_t group : fetched) {
        EXPECT_EQ(Run(harness, [&](auto cb) { return client.GetMasterData(group, nullptr, cb); }).result,
                  ClientBase::SUCCESS);
    }
    return fetched;
}

void ExpectFixtureTables(const MasterData& master, const LoginRoadServer* server) {
    // A failed ASSERT leaves just this function; the calling test goes on.
    ASSERT_NE(master.mstIconList->FindById(41), nullptr);
    EXPECT_EQ(master.mstIconList->FindById(41)->iconName, "アイコン");
    ASSERT_NE(master.mstIdolMemberList->FindById(7), nullptr);
    ASSERT_EQ(master.masterVerList.size(), 20u);
    // The second process has no LoginRoadServer of its own and passes null, so it checks the rows
    // and the count but not the version numbers.
    if (!server) return;
    for (const auto& entry : master.masterVerList) EXPECT_EQ(entry.version, server->Version(entry.tableName));
}

// Runs this test program again as a new process, with only the given test and the extra environment.
int RunChild(const std::string& filter, const std::vector<std::string>& extraEnv) {
    // argv and envp point into the strings of args and env, so neither vector may change once the
    // pointers are taken. Both pointer lists must end in null.
    std::vector<std::string> args = {"/proc/self/exe", "--gtest_filter=" + filter};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = extraEnv;
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // A normal exit gives the child's exit code, 0 or above. Negative values are kept for the
    // rest: -1 when it could not be started, -2 when it was killed after 120 seconds, -3 when a
    // signal ended it.
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Waits without WNOHANG so that the killed child is reaped before returning.
            waitpid(pid, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

TEST(LoginRoad, FromAnEmptyDataFolderToLoggedInAndAgainInANewProcess) {
    standin::TestFolder work;
    auto standins = standin::Standins::Start({.workDir = work.Path()});
    ASSERT_TRUE(standins);
    LoginRoadServer road(standins->Game());
    const std::string settingsFile = work.File("client.json");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // StartFromSettings reads it.
    std::ofstream(settingsFile) << standins->ClientSettings().dump();
    const std::string dataDir = work.File("data");
    ASSERT_TRUE(StartFromSettings(settingsFile, dataDir));

    {
        platform::testing::Harness harness(kFastFps);
        Client* client = harness.Scene().AddChild<Client>();
        EXPECT_FALSE(ClientBase::IsLogin());
        EXPECT_EQ(LoginRoad(harness, *client, true), (std::vector<int32_t>{1, 2}));
        EXPECT_TRUE(ClientBase::IsLogin());
        EXPECT_EQ(GameData::Instance().userId, LoginRoadServer::kUserId);
        ExpectFixtureTables(MasterData::Instance(), &road);

        MasterData::Instance().Save();
        // Stepping goes on until the version list is on disk, because the child starts from these
        // files. The harness and client are gone before it is launched.
        ASSERT_TRUE(
            harness.StepUntil([] { return Utility::ExistsFile(Utility::LocalPath() + "/masterVerList"); }));
    }

    const int exit = RunChild("LoginRoadSecondRun.*", {std::string(kSettingsEnv) + "=" + settingsFile,
                                                       std::string(kDataEnv) + "=" + dataDir});
    EXPECT_EQ(exit, 0);
    std::vector<std::string> commands;
    for (const auto& request : standins->Game().Requests()) commands.push_back(request.command);
    // A skipped child test also exits with 0, so the last "login" is what proves that the second
    // process reached the server. No getMasterData follows it because the stored versions match.
    EXPECT_EQ(commands, (std::vector<std::string>{"createDeviceKey", "createUser", "login", "getMasterData",
                                                  "getMasterData", "login"}));
}

// The second process of the test above; skipped when run on its own.
TEST(LoginRoadSecondRun, StartsFromWhatTheFirstRunLeft) {
    const char* settingsFile = std::getenv(kSettingsEnv);
    const char* dataDir = std::getenv(kDataEnv);
    if (!settingsFile || !dataDir)
        GTEST_SKIP() << "run by LoginRoad.FromAnEmptyDataFolderToLoggedInAndAgainInANewProcess";
    ASSERT_TRUE(StartFromSettings(settingsFile, dataDir));

    const GameData& game = GameData::Instance();
    EXPECT_EQ(game.userId, LoginRoadServer::kUserId);
    EXPECT_EQ(game.encryptUserId, "PUB901");
    EXPECT_EQ(game.deviceKey, "dk-e2e-device-0001");
    EXPECT_FALSE(ClientBase::IsLogin());  // the token is never stored
    ExpectFixtureTables(MasterData::Instance(), nullptr);

    platform::testing::Harness harness(kFastFps);
    Client* client = harness.Scene().AddChild<Client>();
    // Goes to the first process's server, which still holds the device key and user id and issues
    // a new token.
    EXPECT_TRUE(LoginRoad(harness, *client, false).empty());  // every table is current
    EXPECT_TRUE(ClientBase::IsLogin());
}

}  // namespace
}  // namespace morvane
