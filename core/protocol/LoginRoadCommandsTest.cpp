#include <gtest/gtest.h>

#include <functional>

#include "core/protocol/ClientTestWorld.h"
#include "core/protocol/createDeviceKey.h"
#include "core/protocol/createUser.h"
#include "core/protocol/getMasterData.h"
#include "core/protocol/login.h"
#include "data/MasterData.h"

namespace morvane::protocol {
namespace {

using morvane::testing::Calls;
using morvane::testing::Sent;

constexpr char kFreshEnvelope[] =
    R"({"userId":0,"encryptUserId":"-","deviceKey":"","token":"","appVer":"1.0.0","osType":2,"osVer":@osVer,)"
    R"("masterVerList":[])";
constexpr char kLoggedInEnvelope[] =
    R"({"userId":77,"encryptUserId":"AB12","deviceKey":"device-key-0001","token":"token-0001","appVer":"1.0.0",)"
    R"("osType":2,"osVer":@osVer,"masterVerList":[{"tableName":"mstIconList","version":3}])";

class LoginRoadCommandsTest : public morvane::testing::ClientTestWorld {
protected:
    static void LogInWithVersions() {
        LogIn();
        GameData::Instance().encryptUserId = "AB12";
        MasterData::Instance().masterVerList = {{"mstIconList", 3}};
    }
};

TEST_F(LoginRoadCommandsTest, EachCommandSendsTheEnvelopeThenItsOwnKeys) {
    for (const char* name : {"createDeviceKey", "createUser", "login", "getMasterData", "selectOshiMember",
                             "distEventReward", "timeProc"}) {
        server->On(name, [](const nlohmann::json&) { return nlohmann::json::object(); });
    }
    const std::vector<std::string> twoTables = {"mstIconList", "mstUrlList"};
    const std::vector<std::string> noTables;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<bool(Client&, ClientBase::OnResultDelegate)> send;
        std::string expected;
    };
    const Case cases[] = {
        {"createDeviceKey of a new device", [] {}, [](Client& c, auto cb) { return c.CreateDeviceKey(cb); },
         std::string(kFreshEnvelope) + R"(,"clientDeviceKey":"device-id-0001"})"},
        {"createUser with a Japanese name", [] { GameData::Instance().deviceKey = "device-key-0001"; },
         [](Client& c, auto cb) { return c.CreateUser("テスト\"1", 0, cb); },
         R"({"userId":0,"encryptUserId":"-","deviceKey":"device-key-0001","token":"","appVer":"1.0.0","osType":2,)"
         R"("osVer":@osVer,"masterVerList":[],"deviceName":"TestDevice 1","playerName":"\u30C6\u30B9\u30C8\"1"})"},
        {"login carries the token held before",
         [] {
             LogInWithVersions();
             GameData::Instance().contractVerId = 3;
             GameData::Instance().privacyPolicyVerId = 4;
         },
         [](Client& c, auto cb) {
             int32_t error = 0;
             return c.Login(error, cb);
         },
         std::string(kLoggedInEnvelope) +
             R"(,"contractVerId":3,"privacyPolicyVerId":4,"clientDeviceKey":"device-id-0001"})"},
        {"getMasterData without a list", LogInWithVersions,
         [](Client& c, auto cb) { return c.GetMasterData(2, nullptr, cb); },
         std::string(kLoggedInEnvelope) + R"(,"groupId":2,"tableNames":"all"})"},
        {"getMasterData with an empty list", LogInWithVersions,
         [&](Client& c, auto cb) { return c.GetMasterData(2, &noTables, cb); },
         std::string(kLoggedInEnvelope) + R"(,"groupId":2,"tableNames":"all"})"},
        {"getMasterData with two tables", LogInWithVersions,
         [&](Client& c, auto cb) { return c.GetMasterData(5, &twoTables, cb); },
         std::string(kLoggedInEnvelope) + R"(,"groupId":5,"tableNames":"mstIconList|mstUrlList"})"},
        {"selectOshiMember", LogInWithVersions, [](Client& c, auto cb) { return c.SelectOshiMember(9, cb); },
         std::string(kLoggedInEnvelope) + R"(,"memberId":9})"},
        {"distEventReward", LogInWithVersions, [](Client& c, auto cb) { return c.DistEventReward(cb); },
         std::string(kLoggedInEnvelope) + "}"},
        {"timeProc", LogInWithVersions, [](Client& c, auto cb) { return c.TimeProc(cb); },
         std::string(kLoggedInEnvelope) + "}"},
    };
    for (const Case& c : cases) {
        GameData::Instance().Clear();
        c.arrange();
        server->ClearRequests();
        Calls calls;
        ASSERT_TRUE(c.send(*client, calls.Record(c.what))) << c.what;
        ASSERT_TRUE(WaitFor(calls, 1)) << c.what;
        const auto requests = server->Requests();
        ASSERT_EQ(requests.size(), 1u) << c.what;
        EXPECT_EQ(requests[0].text, Sent(c.expected)) << c.what;
    }
}

std::unique_ptr<JSONObject> Reply(const char* text) {
    return JSONObject::Create(text);
}

class LoginRoadRepliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        morvane::testing::ProcessDataFolder();
        GameData::Instance().Clear();
    }
};

TEST_F(LoginRoadRepliesTest, LoginFillsTheSessionAndItsGroupList) {
    GameData& game = GameData::Instance();
    login withAll;
    ASSERT_TRUE(
        withAll.Parse(Reply(R"({"token":"t-123456","needDispLoginBonus":true,"needDispSsLoginBonus":true,
        "needDispSpecialLoginBonus":true,"needDispBirthdayLoginBonus":true,"needDistEventReward":true,
        "graduateMsg":"g","costumeUpSuicidePctg":12,"masterGroupIdList":[{"groupId":3},{"groupId":1}],
        "notDispOshiMemberIdList":[{"memberId":12},{"memberId":5}]})")));
    EXPECT_EQ(game.token, "t-123456");
    EXPECT_TRUE(game.needDispLoginBonus && game.needDispSsLoginBonus && game.needDispSpecialLoginBonus &&
                game.needDispBirthdayLoginBonus && game.needDistEventReward);
    EXPECT_EQ(game.graduateMsg, "g");
    EXPECT_EQ(game.costumeUpSuicidePctg, 12);
    EXPECT_EQ(withAll.masterGroupIdList, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(game.notDispOshiMemberIdList, (std::vector<int32_t>{12, 5}));

    login emptyList;
    ASSERT_TRUE(emptyList.Parse(Reply(R"({"masterGroupIdList":[]})")));
    ASSERT_TRUE(emptyList.masterGroupIdList.has_value());
    EXPECT_TRUE(emptyList.masterGroupIdList->empty());
    EXPECT_TRUE(game.token.empty());

    login without;
    ASSERT_TRUE(without.Parse(Reply("{}")));
    EXPECT_FALSE(without.masterGroupIdList.has_value());
    EXPECT_EQ(game.notDispOshiMemberIdList, (std::vector<int32_t>{12, 5}));  // kept when absent
    login emptied;
    ASSERT_TRUE(emptied.Parse(Reply(R"({"notDispOshiMemberIdList":[]})")));
    EXPECT_TRUE(game.notDispOshiMemberIdList.empty());

    login refused;
    EXPECT_FALSE(refused.Parse(Reply(R"({"resultType":1,"token":"t-999999"})")));
    EXPECT_TRUE(game.token.empty());
}

TEST_F(LoginRoadRepliesTest, CreateDeviceKeyStoresTheKeyAndTakesTheMasterVersions) {
    createDeviceKey command;
    ASSERT_TRUE(command.Parse(Reply(R"({"deviceKey":"dk-000000000001",
        "masterVerList":[{"tableName":"mstIconList","version":2}],
        "masterDataInfo":{"mstIconList":[{"iconId":41,"iconName":"a"}]}})")));
    EXPECT_EQ(command.deviceKey, "dk-000000000001");
    EXPECT_EQ(GameData::Instance().deviceKey, "dk-000000000001");
    EXPECT_EQ(GameData().deviceKey, "dk-000000000001");
    const MasterData& master = MasterData::Instance();
    ASSERT_EQ(master.masterVerList.size(), 1u);
    EXPECT_EQ(master.masterVerList[0].version, 2);
    ASSERT_NE(master.mstIconList->FindById(41), nullptr);

    createDeviceKey refused;
    EXPECT_FALSE(refused.Parse(Reply(R"({"resultType":1,"deviceKey":"other-key-000"})")));
    EXPECT_TRUE(MasterData::Instance().masterVerList.empty());
    EXPECT_EQ(MasterData::Instance().mstIconList->FindById(41), nullptr);
    EXPECT_EQ(GameData::Instance().deviceKey, "dk-000000000001");
}

TEST_F(LoginRoadRepliesTest, CreateUserStoresTheNewPlayer) {
    createUser command;
    ASSERT_TRUE(command.Parse(
        Reply(R"({"contractVerId":6,"privacyPolicyVerId":7,"encryptUserId":"PUB9","userId":901})")));
    GameData stored;
    EXPECT_EQ(stored.userId, 901);
    EXPECT_EQ(stored.encryptUserId, "PUB9");
    EXPECT_EQ(stored.contractVerId, 6);
    EXPECT_EQ(stored.privacyPolicyVerId, 7);
}

TEST_F(LoginRoadRepliesTest, GetMasterDataPassesOnlyAReplyWithMasterDataInfo) {
    MasterData::Instance().masterVerList = {{"mstIconList", 3}};
    getMasterData without;
    ASSERT_TRUE(without.Parse(Reply(R"({"masterVerList":[{"tableName":"mstIconList","version":8}]})")));
    EXPECT_EQ(MasterData::Instance().masterVerList[0].version, 3);

    getMasterData withNull;
    ASSERT_TRUE(withNull.Parse(
        Reply(R"({"masterDataInfo":null,"masterVerList":[{"tableName":"mstIconList","version":8}]})")));
    EXPECT_EQ(MasterData::Instance().masterVerList[0].version, 8);
}

}  // namespace
}  // namespace morvane::protocol
