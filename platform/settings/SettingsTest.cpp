/*
 * Exercises the settings through real files in a scratch folder and through scoped environment
 * variables. The tests cover typed reads with their defaults, the result for each kind of bad
 * file, a save and reload with its file modes, the masking in Describe, and the choice of the
 * default path. Expected values often differ from the default passed in, so that a fallback cannot
 * pass for a stored value.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/ScopedEnv.h"
#include "platform/storage/ScratchFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Keeps only the permission bits. The struct starts zeroed, so if stat fails the mode is 0, which
// matches neither mode expected below.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(Settings, LoadsTypedValues) {
    ScratchFolder scratch;
    const fs::path path = scratch.Path() / "client.json";
    // One value for each case of the typed reads: "big" is 2 to the power of 32, an integer that
    // does not fit an int, and "ratio" is a number but not an integer.
    ASSERT_TRUE(AtomicFile::Write(path, R"({
        "gameServerHost": "https://127.0.0.1:8443/mjg",
        "caFile": "/tmp/ca.pem",
        "port": 8443, "big": 4294967296, "ratio": 1.5, "verbose": true, "nothing": null
    })"));
    Settings settings;
    ASSERT_EQ(settings.Load(path), Settings::LoadResult::Loaded);
    EXPECT_EQ(settings.GetString(Settings::GameServerHost), "https://127.0.0.1:8443/mjg");
    EXPECT_EQ(settings.GetString(Settings::CaFile), "/tmp/ca.pem");
    EXPECT_EQ(settings.GetInt("port"), 8443);
    EXPECT_TRUE(settings.GetBool("verbose"));
    // A key holding null is present, although each typed read of it gives the default.
    EXPECT_TRUE(settings.Has("nothing"));
    // Absent keys and keys of another type give the default ("d", 7, false).
    const std::tuple<const char*, std::string, int, bool> reads[] = {
        {"absent", "d", 7, false},
        {"port", "d", 8443, false},
        {"big", "d", 7, false},
        {"ratio", "d", 7, false},
        {"verbose", "d", 7, true},
        {"nothing", "d", 7, false},
        {"caFile", "/tmp/ca.pem", 7, false},
    };
    for (const auto& [key, text, number, flag] : reads) {
        EXPECT_EQ(settings.GetString(key, "d"), text) << key;
        EXPECT_EQ(settings.GetInt(key, 7), number) << key;
        EXPECT_EQ(settings.GetBool(key, false), flag) << key;
    }
}

TEST(Settings, MissingOrBadFilesLeaveTheDefaults) {
    ScratchFolder scratch;
    const fs::path path = scratch.Path() / "client.json";
    // In order: an empty file, an object without its closing brace, an array, a lone string, and
    // text that is not JSON. The array and the string parse but are not objects.
    const std::pair<const char*, Settings::LoadResult> cases[] = {
        {"", Settings::LoadResult::Malformed},
        {"{\"textHost\": \"a\"", Settings::LoadResult::Malformed},
        {"[\"textHost\"]", Settings::LoadResult::Malformed},
        {"\"textHost\"", Settings::LoadResult::Malformed},
        {"textHost=a", Settings::LoadResult::Malformed},
    };
    for (const auto& [text, result] : cases) {
        Settings settings;
        // Set before the load to prove that a failed load clears it: if it survived, the read
        // below would give "earlier" instead of "default".
        settings.SetString(Settings::TextHost, "earlier");
        ASSERT_TRUE(AtomicFile::Write(path, text));
        EXPECT_EQ(settings.Load(path), result) << text;
        EXPECT_EQ(settings.GetString(Settings::TextHost, "default"), "default") << text;
    }
    Settings settings;
    EXPECT_EQ(settings.Load(scratch.Path() / "absent.json"), Settings::LoadResult::Missing);
    // The path exists, so the result is not Missing; it is the read that fails.
    EXPECT_EQ(settings.Load(scratch.Path()), Settings::LoadResult::Unreadable);  // a folder
    // Huge and sparse: refused before a byte is read.
    ASSERT_TRUE(AtomicFile::Write(path, "{}"));
    // 8ull << 30 is 8 GiB, 8192 times kMaxFileBytes. The suffix makes the shift 64 bits wide, as
    // the result does not fit 32.
    fs::resize_file(path, 8ull << 30);
    EXPECT_EQ(settings.Load(path), Settings::LoadResult::Unreadable);
    EXPECT_FALSE(settings.Has(Settings::TextHost));
}

TEST(Settings, SaveIsPrivateAndReadsBack) {
    ScratchFolder scratch;
    // Neither "config" nor "zep52" exists yet, so Save has to create both levels.
    const fs::path path = scratch.Path() / "config" / "zep52" / "client.json";
    Settings settings;
    // Quotes, a backslash and non-ASCII text must survive being written as JSON and parsed again.
    settings.SetString(Settings::ServerPassPhrase, "phrase \"with\" quotes\\ and 日本語");
    settings.SetString(Settings::CipherIV, "0123456789abcdef");
    settings.SetInt("port", -1);
    settings.SetBool("verbose", false);
    ASSERT_TRUE(settings.Save(path));
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(path.parent_path()), 0700u);
    // A single entry shows that the atomic write left no temporary file beside the result.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);

    Settings loaded;
    ASSERT_EQ(loaded.Load(path), Settings::LoadResult::Loaded);
    EXPECT_EQ(loaded.GetString(Settings::ServerPassPhrase), "phrase \"with\" quotes\\ and 日本語");
    EXPECT_EQ(loaded.GetString(Settings::CipherIV), "0123456789abcdef");
    EXPECT_EQ(loaded.GetInt("port"), -1);
    // The default is true here, so a lost value would not pass as the stored false.
    EXPECT_FALSE(loaded.GetBool("verbose", true));
    loaded.Remove("port");
    EXPECT_FALSE(loaded.Has("port"));
    EXPECT_FALSE(settings.Save(scratch.Path()));  // a folder is not replaced
}

TEST(Settings, DescribeNeverShowsASecret) {
    Settings settings;
    settings.SetString(Settings::GameServerHost, "https://game.example/mjg");
    settings.SetString(Settings::SupportMail, "support@example.com");
    settings.SetString(Settings::CaFile, "/etc/ca.pem");
    // The four named settings come first; the last three are not on the fixed list and are
    // recognised by "key", "token" and "secret" in their names, whatever the case.
    const char* const secrets[] = {Settings::ServerPassPhrase,
                                   Settings::LocalFilePassword,
                                   Settings::CipherIV,
                                   Settings::MatchKeyText,
                                   "advertApiKey",
                                   "loginToken",
                                   "clientSecret"};
    // Each value carries the same marker, so one search of the output covers them all.
    for (const char* key : secrets) settings.SetString(key, std::string("SECRET-") + key);
    // An integer under a secret name has to be masked too; this name is caught by the "key" inside
    // it.
    settings.SetInt("matchKeySeed", 424242);

    const std::string text = settings.Describe();
    EXPECT_EQ(text.find("SECRET-"), std::string::npos) << text;
    EXPECT_EQ(text.find("424242"), std::string::npos) << text;
    EXPECT_NE(text.find("\"gameServerHost\" = \"https://game.example/mjg\""), std::string::npos) << text;
    // The key itself stays visible, so the output still tells that the setting is present.
    EXPECT_NE(text.find("\"cipherIV\" = ***"), std::string::npos) << text;
    EXPECT_NE(text.find("\"caFile\" = \"/etc/ca.pem\""), std::string::npos) << text;
    // Guards the other direction: a word list that is too broad would hide settings needed for
    // diagnostics.
    for (const char* key : {Settings::GameServerHost, Settings::TextHost, Settings::ContentBase,
                            Settings::SupportMail, Settings::CaFile}) {
        EXPECT_FALSE(Settings::IsSecret(key)) << key;
    }
}

TEST(Settings, DefaultPathFollowsTheEnvironment) {
    // Each row gives XDG_CONFIG_HOME, HOME and the path expected from them. The relative folder is
    // passed over in favour of HOME.
    const std::tuple<const char*, const char*, std::optional<fs::path>> cases[] = {
        {"/xdg", "/home/u", fs::path("/xdg/zep52/client.json")},
        {nullptr, "/home/u", fs::path("/home/u/.config/zep52/client.json")},
        {"relative", "/home/u", fs::path("/home/u/.config/zep52/client.json")},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& [xdg, home, expected] : cases) {
        // Both variables are fixed in each round, as the environment of the test run would
        // otherwise decide the result.
        ScopedEnv xdgEnv("XDG_CONFIG_HOME", xdg);
        ScopedEnv homeEnv("HOME", home);
        EXPECT_EQ(Settings::DefaultPath(), expected);
    }
}

}  // namespace
}  // namespace platform
