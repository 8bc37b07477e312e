/*
 * Tests the player state against a real preferences file in a scratch data folder. Most tests make
 * their own GameData instead of using the shared instance; a second object made over the same
 * folder stands for the next program start and shows what was really stored. The rest covers a
 * damaged file, the reset, the team bits and the icon bonus, which reads the process-wide master
 * store.
 */
#include "core/GameData.h"

#include <gtest/gtest.h>

#include "core/JSONObject.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "platform/storage/Preferences.h"

namespace morvane {
namespace {

TEST(GameDataDeathTest, TheStoresRefuseToRunBeforeTheDataFolderIsSet) {
    // The threadsafe style runs the statement in a freshly started process, so clearing the data
    // folder there does not disturb the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Utility::SetDataFolder(nullptr);
            GameData game;
        },
        "GameData was made before the data folder was set");
    EXPECT_DEATH(
        {
            Utility::SetDataFolder(nullptr);
            MasterData store;
        },
        "MasterData was made before the data folder was set");
}

TEST(GameData, ADamagedStoreIsReportedAtTheStartAndItsAccountKept) {
    testing::ScratchDataFolder data;
    // The JSON breaks off after "userId0":, so the file cannot be parsed although the device key
    // in it is still legible.
    ASSERT_TRUE(
        data.Folder().WriteText("preferences.json", R"({"deviceKey":"key-of-the-player","userId0":)"));
    ::testing::internal::CaptureStderr();
    // The constructor itself prints the report, so the capture has to start before this line.
    GameData game;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the preferences file cannot be read; it was kept as preferences.json.damaged-"),
              std::string::npos);
    // Nothing is salvaged from the damaged text; the object starts with defaults.
    EXPECT_EQ(game.userId, 0);
    // Saving now writes a new preferences file. The checks below show that the copy still holds
    // the player's key, byte for byte.
    game.Save();
    const auto kept = data.Folder().ListFiles("", "preferences.json.damaged-*");
    ASSERT_TRUE(kept && kept->size() == 1u);
    EXPECT_EQ(data.Folder().ReadText(kept->front()), R"({"deviceKey":"key-of-the-player","userId0":)");
}

// The folder is empty, so each value checked here is a default from one of the three load methods.
// The empty device key fails checkDeviceKey, which wants more than 10 characters.
TEST(GameData, FirstStartDefaults) {
    testing::ScratchDataFolder data;
    GameData game;
    game.LoadMultiGameInfo();
    game.LoadIngamePref();
    EXPECT_EQ(game.userId, 0);
    EXPECT_EQ(game.encryptUserId, "-");
    EXPECT_EQ(game.contractVerId, 1);
    EXPECT_EQ(game.privacyPolicyVerId, 1);
    EXPECT_EQ(game.teamShowFlag, 15);
    EXPECT_TRUE(game.IsTutorialMahjong);
    EXPECT_TRUE(game.IsTutorialBabanuki);
    EXPECT_TRUE(game.enableDownloadBundle);
    EXPECT_TRUE(game.guideActive);
    EXPECT_TRUE(game.dispCyalumeHelp1);
    EXPECT_EQ(game.multiAuthKey, 0);
    EXPECT_FALSE(game.checkDeviceKey());
}

TEST(GameData, EveryStoredKeyRoundTrips) {
    testing::ScratchDataFolder data;
    {
        // The inner scope ends this object before the next one is made, so the values read later
        // can come only from the file.
        GameData game;
        game.deviceKey = "device-key-0123";
        game.userId = 4321;
        game.encryptUserId = "AB12CD";
        game.contractVerId = 3;
        game.privacyPolicyVerId = 4;
        game.teamShowFlag = 5;
        game._userData->memberId = 17;
        game._userData->oshiIdolCardHome = std::make_unique<userIdolCard>();
        game._userData->oshiIdolCardHome->memberId = 18;
        game.IsTutorialMahjong = false;
        game.IsTutorialBabanuki = false;
        game.enableDownloadBundle = false;
        game.Save();
        // Set after Save on purpose: these fields belong to SaveMultiGameInfo, and the help flags
        // further down to SaveIngamePref.
        game.multiGameType = 2;
        game.multiServerIp = "10.0.0.5";
        game.multiServerPort = 7000;
        game.multiToken = "tok";
        // A negative key checks that the sign survives the way through text.
        game.multiAuthKey = -123456;
        game.shutampDeck = {1, 2, 3, 4, 5};
        game.SaveMultiGameInfo();
        game.dispCyalumeHelp1 = false;
        game.dispCyalumeHelp2 = true;
        game.SaveIngamePref();
    }
    GameData game;
    game.LoadMultiGameInfo();
    game.LoadIngamePref();
    EXPECT_EQ(game.deviceKey, "device-key-0123");
    EXPECT_TRUE(game.checkDeviceKey());
    EXPECT_EQ(game.userId, 4321);
    EXPECT_EQ(game.encryptUserId, "AB12CD");
    EXPECT_EQ(game.contractVerId, 3);
    EXPECT_EQ(game.privacyPolicyVerId, 4);
    EXPECT_EQ(game.teamShowFlag, 5);
    EXPECT_EQ(game._userData->memberId, 17);
    EXPECT_EQ(game._userData->oshiIdolCardHome->memberId, 18);
    EXPECT_FALSE(game.IsTutorialMahjong);
    EXPECT_FALSE(game.IsTutorialBabanuki);
    EXPECT_FALSE(game.enableDownloadBundle);
    EXPECT_EQ(game.multiGameType, 2);
    EXPECT_EQ(game.multiServerIp, "10.0.0.5");
    EXPECT_EQ(game.multiServerPort, 7000);
    EXPECT_EQ(game.multiToken, "tok");
    EXPECT_EQ(game.multiAuthKey, -123456);
    EXPECT_EQ(game.shutampDeck, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(game.dispCyalumeHelp1);
    EXPECT_TRUE(game.dispCyalumeHelp2);
    EXPECT_EQ(game.token, "");  // never stored

    // No save call is needed here, since ClearMultiGameInfo stores its own result; the next object
    // proves it.
    game.ClearMultiGameInfo();
    GameData after;
    after.LoadMultiGameInfo();
    EXPECT_EQ(after.multiGameType, 0);
    EXPECT_EQ(after.multiServerIp, "");
    EXPECT_EQ(after.shutampDeck[4], 5);  // the stamps stay
}

TEST(GameData, ACorruptAuthKeyReadsAsZero) {
    testing::ScratchDataFolder data;
    {
        platform::Preferences prefs(data.Folder());
        // Starts with valid digits, so a parser that accepted a partial match would give 12.
        prefs.SetString("authKey", "12x");
        prefs.Save();
    }
    GameData game;
    game.LoadMultiGameInfo();
    EXPECT_EQ(game.multiAuthKey, 0);
}

TEST(GameData, ClearResetsAndDeletesOnlyFilesDirectlyInTheDataFolder) {
    testing::ScratchDataFolder data;
    GameData game;
    game.userId = 9;
    game.deviceKey = "device-key-0123";
    game.token = "t";
    game.Save();
    ASSERT_TRUE(data.Folder().WriteText("mstUrlList", "x"));
    // A file inside a subfolder marks the limit of Clear, which deletes the files at the top level
    // and leaves folders alone.
    ASSERT_TRUE(data.Folder().CreateFolder("AssetBundle"));
    ASSERT_TRUE(data.Folder().WriteText("AssetBundle/bundle", "x"));
    game.Clear();
    EXPECT_EQ(game.userId, 0);
    EXPECT_EQ(game.token, "");
    EXPECT_FALSE(data.Folder().ExistsFile("mstUrlList"));
    EXPECT_TRUE(data.Folder().ExistsFile("AssetBundle/bundle"));
    // Reads the store that Clear wrote at its end, after deleting the old preferences file.
    GameData next;
    EXPECT_EQ(next.deviceKey, "");
    EXPECT_FALSE(next.enableDownloadBundle);  // stored as 0 by Clear
}

TEST(GameData, TeamFlagsAndBonusRounding) {
    testing::ScratchDataFolder data;
    GameData game;
    game.SetShowMembersFlg(2, false);
    EXPECT_EQ(game.teamShowFlag, 15);  // no account yet
    game.userId = 1;
    // The rows build on each other, so their order matters: 15 loses 2 and is 13, team 5 is
    // unknown, 99 removes 8 and leaves 5, team 1 is already shown, 3 removes 4 and leaves 1, and
    // team 2 adds 2 for 3.
    const struct {
        int team;
        bool show;
        int expected;
    } cases[] = {{2, false, 13}, {5, false, 13}, {99, false, 5}, {1, true, 5}, {3, false, 1}, {2, true, 3}};
    for (const auto& c : cases) {
        game.SetShowMembersFlg(c.team, c.show);
        EXPECT_EQ(game.teamShowFlag, c.expected) << c.team;
    }
    EXPECT_EQ(GameData::TotalSuicidePctgRound(149999), 1);
    EXPECT_EQ(GameData::TotalSuicidePctgRound(150000), 2);
    // -149999 + 50000 is -99999, and integer division cuts toward zero, so the result is 0 and not
    // -1.
    EXPECT_EQ(GameData::TotalSuicidePctgRound(-149999), 0);
}

TEST(GameData, IconCountBonusCountsOwnedIconsOfTheCostume) {
    testing::ScratchDataFolder data;
    GameData game;
    auto& icons = MasterData::Instance().mstIconList;
    ASSERT_NE(icons, nullptr);
    // Icons 1 and 2 belong to costume 7 and icon 3 to costume 8, so a count that ignored the
    // costume would show.
    icons->ParseJSON(
        JSONObject::Create(
            R"([{"iconId":1,"costumeId":7},{"iconId":2,"costumeId":7},{"iconId":3,"costumeId":8}])")
            .get());
    EXPECT_EQ(game.IconCountBonus(7), 0);  // none owned
    // The 50 pieces of icon 3 must not count for costume 7.
    game.ParseJSON(JSONObject::Create(R"({"userInfo":{"userIconList":[{"iconId":1,"iconCnt":2},)"
                                      R"({"iconId":3,"iconCnt":50}]}})")
                       .get());
    EXPECT_EQ(game.IconCountBonus(7), 10);  // 2 owned icons: 10 x 2 - 10
    // Now 2 + 200 icons count, and 10 x 202 - 10 = 2010 is cut to the cap.
    game.ParseJSON(JSONObject::Create(R"({"userInfo":{"userIconList":[{"iconId":1,"iconCnt":2},)"
                                      R"({"iconId":2,"iconCnt":200}]}})")
                       .get());
    EXPECT_EQ(game.IconCountBonus(7), 1000);
    // The master store outlives this test, so an empty list is parsed into it at the end.
    icons->ParseJSON(JSONObject::Create("[]").get());
}

}  // namespace
}  // namespace morvane
