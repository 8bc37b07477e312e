/*
 * Checks how Protocol::Parse sorts replies and what each outcome leaves behind in the command, in
 * GameData and in the stored data. The replies are literal JSON handed straight to Parse, so no
 * server or client takes part. A second group runs the address check alone over a table of good
 * and bad addresses.
 */
#include "core/Protocol.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/Utility.h"
#include "core/protocol/ClientTestWorld.h"

namespace morvane {
namespace {

class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ProcessDataFolder();
        // GameData is shared by the process, so each test starts from cleared data rather than
        // from what the previous one left.
        GameData::Instance().Clear();
    }
    static bool Parse(Protocol& command, const char* reply) {
        return command.Parse(JSONObject::Create(reply));
    }
};

// Absent result keys must turn the initial -1 into 0, the value that stands for success.
TEST_F(ProtocolTest, AReplyWithoutResultKeysIsAccepted) {
    Protocol command("cmd");
    EXPECT_TRUE(Parse(command, R"({"dialogMsg":"x"})"));
    EXPECT_EQ(command.resultType, 0);
    EXPECT_EQ(command.resultCode, 0);
    EXPECT_EQ(command.dialogMsg, "x");
}

TEST_F(ProtocolTest, WhatIsNotAnObjectIsRefusedAndChangesNothing) {
    for (const char* reply : {"", "null", "[1]", "\"text\"", "7"}) {
        Protocol command("cmd");
        EXPECT_FALSE(Parse(command, reply)) << reply;
        // Still -1 and not 0: the reply was turned away before any field was read.
        EXPECT_EQ(command.resultType, -1) << reply;
        EXPECT_EQ(command.resultCode, -1) << reply;
        EXPECT_FALSE(command.joResult) << reply;
    }
    Protocol command("cmd");
    EXPECT_FALSE(command.Parse(nullptr));
}

TEST_F(ProtocolTest, ARefusedReplyStillSetsTheDisplayFlagsAndDate) {
    Protocol command("cmd");
    // The result type 1 alone causes the refusal; code 7 has no branch of its own in Parse. The
    // fields are read before that decision, so they arrive all the same.
    EXPECT_FALSE(Parse(command, R"({"resultType":1,"resultCode":7,"needDispButton":true,"isDispAtt":true,
                                    "needDispAutoDeckButton":true,"currentDate":"2027-01-02 03:04:05",
                                    "nextSceneType":2,"storeUrl":"s","newContractVerId":5})"));
    const GameData& game = GameData::Instance();
    EXPECT_TRUE(game.needDispButton);
    EXPECT_TRUE(game.isDispAtt);
    EXPECT_TRUE(game.needDispAutoDeckButton);
    EXPECT_EQ(game.serverDate, "2027-01-02 03:04:05");
    EXPECT_EQ(command.nextSceneType, 2);
    EXPECT_EQ(command.storeUrl, "s");
    EXPECT_EQ(command.newContractVerId, 5);
}

TEST_F(ProtocolTest, ANewUserIdIsTakenAndStoredAndZeroIsIgnored) {
    // A known id is needed first, otherwise ignoring the 0 and storing it would look the same.
    GameData::Instance().userId = 12;
    Protocol zero("cmd");
    EXPECT_TRUE(Parse(zero, R"({"userId":0})"));
    EXPECT_EQ(GameData::Instance().userId, 12);

    Protocol changed("cmd");
    EXPECT_TRUE(Parse(changed, R"({"userId":34})"));
    EXPECT_EQ(GameData::Instance().userId, 34);
    EXPECT_EQ(GameData().userId, 34);  // a fresh state reads it from the stored preferences
}

TEST_F(ProtocolTest, AnInvalidLoginIsRefusedAndResetsTheLocalData) {
    GameData& game = GameData::Instance();
    game.deviceKey = "device-key-0001";
    game.userId = 5;
    game.Save();
    // A stored master list stands for the local files, which the reset has to remove along with
    // the preferences.
    Utility::SaveCFile(testing::ProcessDataFolder().Path("mstIconList"), "[]", true);

    Protocol command("cmd");
    // The type is 0 here, so the refusal and the reset come from code 302 alone.
    EXPECT_FALSE(Parse(command, R"({"resultType":0,"resultCode":302})"));
    EXPECT_EQ(game.userId, 0);
    EXPECT_TRUE(game.deviceKey.empty());
    EXPECT_FALSE(Utility::ExistsFile(testing::ProcessDataFolder().Path("mstIconList")));
    EXPECT_EQ(GameData().userId, 0);
}

// The player record is parsed last in Parse, after every early return. The second row has no
// resultType, so only the redirect branch can keep its name out.
TEST_F(ProtocolTest, OnlyAnAcceptedReplyRefreshesThePlayer) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"resultType":1,"userData":{"playerName":"refused"}})", ""},
        {R"({"resultCode":4,"serverIp":"h/mjg","userData":{"playerName":"redirected"}})", ""},
        {R"({"userData":{"playerName":"accepted"}})", "accepted"},
    };
    for (const auto& [reply, name] : cases) {
        // Emptied for each row, so a name can only come from that row's reply.
        GameData::Instance()._userData->playerName.clear();
        Protocol command("cmd");
        Parse(command, reply);
        EXPECT_EQ(GameData::Instance()._userData->playerName, name) << reply;
    }
}

// This fixture creates no client. The address is well formed and is kept in the command, but with
// nothing to move the reply counts as a plain refusal.
TEST_F(ProtocolTest, ARedirectWithoutAClientToMoveIsNotARedirect) {
    Protocol command("cmd");
    EXPECT_FALSE(Parse(command, R"({"resultCode":4,"serverIp":"example.org/mjg"})"));
    EXPECT_EQ(command.serverIp, "example.org/mjg");
    EXPECT_FALSE(command.IsRedirect());
}

// Needs no fixture, since the check is static and reads nothing but its argument. The port rows
// sit at the edges: 0 and 65536 lie just outside the range, and 123456 has one digit too many.
TEST(ProtocolAddress, OnlyHostPortAndPathAreServerAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1:8443/mjg", true},
        {"game.example.org/mjg", true},
        {"game.example.org", true},
        {"game-2.example.org:443/a/b_c", true},
        {"", false},
        {"https://game.example.org/mjg", false},
        {"//game.example.org/mjg", false},
        {"user@game.example.org/mjg", false},
        {"game.example.org/m@jg", false},
        {"game.example.org /mjg", false},
        {"game.example.org/mjg\n", false},
        {"game.example.org/mj\tg", false},
        {"game.example.org:/mjg", false},
        {"game.example.org:0/mjg", false},
        {"game.example.org:65536/mjg", false},
        {"game.example.org:123456/mjg", false},
        {"game.example.org/mjg?a=1", false},
        {"game.example.org/mjg#x", false},
        {"game.example.org\\mjg", false},
        {".example.org/mjg", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(Protocol::IsServerAddress(address), valid) << address;
}

}  // namespace
}  // namespace morvane
