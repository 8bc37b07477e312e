#include "standin/Standins.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "standin/TestFolder.h"
#include "standin/TextCipher.h"

namespace standin {
namespace {

TEST(Standins, StartAllThreeInOneCall) {
    TestFolder folder;
    folder.Write("android/AssetVersion.json", "{}");
    std::string caFile;
    {
        auto standins = Standins::Start({.contentDir = folder.Path()});
        ASSERT_TRUE(standins);
        const StandinSettings& s = standins->Settings();
        // A copy, because s refers into standins, which is destroyed at the end of this block,
        // while the path is needed after it.
        caFile = s.caFile;
        ASSERT_TRUE(std::filesystem::exists(caFile));
        EXPECT_EQ(s.matchKeyText.size(), 2u);
        EXPECT_EQ(s.localFilePassword.size(), 34u);
        EXPECT_NE(s.localFilePassword, s.serverPassPhrase);

        standins->Game().On("login", [](const nlohmann::json&) { return nlohmann::json{{"resultCode", 0}}; });
        const std::string host = s.gameServerHost.substr(0, s.gameServerHost.find('/'));
        httplib::SSLClient game("127.0.0.1", standins->Game().Port());
        game.set_ca_cert_path(caFile.c_str());
        // With verification on, the post succeeds only if the server's certificate chains to the
        // CA in caFile and covers 127.0.0.1.
        game.enable_server_certificate_verification(true);
        auto res = game.Post("/mjg/login.mvk", *TextCipher(s.serverPassPhrase, s.cipherIV).Encrypt("{}"),
                             "application-mahjong/json");
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(host, "127.0.0.1:" + std::to_string(standins->Game().Port()));

        // The last character of contentBase is dropped because httplib::Client takes scheme, host
        // and port without a path; the path is given to Get, with its own leading slash.
        httplib::Client content(s.contentBase.substr(0, s.contentBase.size() - 1));
        auto list = content.Get("/android/AssetVersion.json?t=1");
        ASSERT_TRUE(list);
        EXPECT_EQ(list->body, "{}");

        const nlohmann::json settings = standins->ClientSettings();
        for (const char* key : {"gameServerHost", "contentBase", "serverPassPhrase", "cipherIV",
                                "matchKeyText", "caFile", "localFilePassword", "matchHost", "matchPort"}) {
            EXPECT_TRUE(settings.contains(key)) << key;
        }
        EXPECT_EQ(settings["matchPort"], standins->Match().Port());
    }
    EXPECT_FALSE(std::filesystem::exists(caFile));  // the work folder made for the run is gone
}

// A lasting world: its secrets and CA are made once and kept, owner-only, in its folder; a link in place
// of the folder or damaged secrets refuse the start rather than making new ones.
TEST(Standins, AWorldKeepsItsSecretsInItsFolder) {
    TestFolder folder;
    const std::string dir = folder.File("world");
    const StandinOptions options{.dataDir = dir, .fixtureFile = ZEP52_FIXTURE_FILE};
    StandinSettings first;
    std::string caPem;
    {
        auto world = Standins::Start(options);
        ASSERT_TRUE(world);
        ASSERT_TRUE(world->World());
        // Settings and certificate are copied out before the world ends with this block, so the
        // second start is compared with values that no longer depend on the first.
        first = world->Settings();
        caPem = world->Game().Ca()->CertificatePem();
    }
    // The mask keeps the nine read, write and execute bits, so the comparisons below mean exactly
    // 0700 and 0600.
    auto mode = [](const std::string& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(mode(dir), std::filesystem::perms::owner_all);
    EXPECT_EQ(mode(dir + "/secrets.json"),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        auto again = Standins::Start(options);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Settings().serverPassPhrase, first.serverPassPhrase);
        EXPECT_EQ(again->Settings().cipherIV, first.cipherIV);
        EXPECT_EQ(again->Settings().localFilePassword, first.localFilePassword);
        EXPECT_EQ(again->Settings().matchKeyText, first.matchKeyText);
        EXPECT_EQ(again->Game().Ca()->CertificatePem(), caPem);
    }
    // These 9 bytes are not valid JSON; the size check after the refused start shows that the file
    // was not rewritten.
    folder.Write("world/secrets.json", "{ damaged");
    EXPECT_FALSE(Standins::Start(options));
    EXPECT_EQ(std::filesystem::file_size(dir + "/secrets.json"), 9u);  // kept for the owner to look at

    std::filesystem::create_directory(folder.File("elsewhere"));
    std::filesystem::create_directory_symlink(folder.File("elsewhere"), folder.File("linked"));
    EXPECT_FALSE(Standins::Start({.dataDir = folder.File("linked"), .fixtureFile = ZEP52_FIXTURE_FILE}));
    // Refusing is not enough: nothing may have been written through the link before the refusal.
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("elsewhere")));
}

}  // namespace
}  // namespace standin
