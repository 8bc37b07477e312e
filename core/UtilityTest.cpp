/*
 * Checks Utility's file, time and platform helpers by calling them and comparing the outcome with
 * an independent view: the scratch folder read directly, a clock moved by hand, or a recorder
 * standing in for a platform service. File tests first build a ScratchDataFolder and make their
 * paths with data.Path. The pass key, the clock, the stopwatch and the cipher's init vector are
 * set through calls without an object, so they outlive the statement that sets them, and a test
 * that changes one has to do so after the steps that need the old value.
 */
#include "core/Utility.h"

#include <gtest/gtest.h>

#include "core/TestSettings.h"
#include "platform/runtime/Clock.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/Vibration.h"

namespace morvane {
namespace {

TEST(Utility, EncipheredFileRoundTripsAsOneLine) {
    testing::ScratchDataFolder data;
    // In the stored text the escape is a backslash followed by the letter n, so the text has no
    // raw line break of its own, while the two kanji exercise multi-byte characters.
    const std::string text = "{\"a\":\"日本\\n\"}";
    Utility::SaveCFile(data.Path("list"), text, true);
    auto raw = data.Folder().ReadText("list");
    ASSERT_TRUE(raw);
    ASSERT_FALSE(raw->empty());
    EXPECT_EQ(raw->back(), '\n');
    // The first line break is also the last byte, so the cipher text before it holds none.
    EXPECT_EQ(raw->find('\n'), raw->size() - 1);
    // Deciphers without LoadCFile, so a mistake made alike in saving and loading would still show.
    EXPECT_EQ(RijndaelCrypt(testing::kTestPassKey).Decrypt(raw->substr(0, raw->size() - 1)), text);
    EXPECT_EQ(Utility::LoadCFile(data.Path("list"), true), text);
    // No temporary file stays beside it.
    EXPECT_EQ(data.Folder().ListFiles("", "*"), (std::vector<std::string>{"list"}));
}

TEST(Utility, LoadCFileFailuresGiveNone) {
    testing::ScratchDataFolder data;
    EXPECT_FALSE(Utility::LoadCFile(data.Path("missing"), true));
    ASSERT_TRUE(data.Folder().WriteText("plain", "{\"plain\":1}\n"));
    EXPECT_FALSE(Utility::LoadCFile(data.Path("plain"), true));
    // Read as plain text, the same file loads and loses its closing line break: 12 bytes on disk,
    // 11 returned.
    EXPECT_EQ(Utility::LoadCFile(data.Path("plain"), false), "{\"plain\":1}");
    Utility::SaveCFile(data.Path("other"), "x", true);
    // The key changes after the save, so the file is intact but no longer deciphers; the load must
    // give none, not garbled text.
    Utility::SetPassKey("a different local password");
    EXPECT_FALSE(Utility::LoadCFile(data.Path("other"), true));
}

TEST(Utility, FailedSaveLeavesNoFile) {
    testing::ScratchDataFolder data;
    Utility::SaveCFile(data.Path("no/such/folder/file"), "x", true);
    EXPECT_FALSE(data.Folder().ExistsFile("no/such/folder/file"));
    EXPECT_FALSE(data.Folder().ExistsFolder("no"));
    // A failing encipherment (a vector setting of the wrong size) removes the old file.
    Utility::SaveCFile(data.Path("old"), "x", true);
    ASSERT_TRUE(Utility::ExistsFile(data.Path("old")));
    // Set after the first save, so that one succeeds and there is an old file to lose.
    RijndaelCrypt::SetInitVector("bad");
    Utility::SaveCFile(data.Path("old"), "y", true);
    EXPECT_FALSE(Utility::ExistsFile(data.Path("old")));
    EXPECT_EQ(data.Folder().ListFiles("", "*"), std::vector<std::string>{});
}

TEST(Utility, RefusesPathsOutsideTheDataFolder) {
    testing::ScratchDataFolder data;
    // The ".." leads to a sibling of the data folder, which is why the check below looks in the
    // parent of the root.
    const std::string outside = Utility::LocalPath() + "/../outside";
    Utility::SaveCFile(outside, "x", true);
    Utility::SaveFileForBytes(outside, {1, 2});
    EXPECT_FALSE(std::filesystem::exists(data.Folder().Root().parent_path() / "outside"));
    EXPECT_FALSE(Utility::LoadFileForBytes("/etc/hostname"));
}

TEST(Utility, FoldersAndFiles) {
    testing::ScratchDataFolder data;
    EXPECT_FALSE(Utility::GetFiles(data.Path("AssetBundle"), ""));  // missing folder: none
    Utility::ClrateDirectory(data.Path("AssetBundle"));
    EXPECT_TRUE(Utility::ExistsDirectory(data.Path("AssetBundle")));
    // An existing but empty folder gives an empty list, which callers can tell from the none of a
    // missing folder.
    EXPECT_EQ(Utility::GetFiles(data.Path("AssetBundle"), ""), std::vector<std::string>{});
    Utility::SaveFileForBytes(data.Path("AssetBundle/a.bin"), {1, 2, 3});
    Utility::SaveFileForBytes(data.Path("AssetBundle/b.txt"), {4});
    EXPECT_EQ(Utility::LoadFileForBytes(data.Path("AssetBundle/a.bin")), (std::vector<uint8_t>{1, 2, 3}));
    // The pattern leaves out b.txt, and matches come back as full paths, not bare names.
    EXPECT_EQ(Utility::GetFiles(data.Path("AssetBundle"), "*.bin"),
              std::vector<std::string>{data.Path("AssetBundle/a.bin")});
    EXPECT_EQ(Utility::GetFileName(data.Path("AssetBundle/a.bin")), "a.bin");
    EXPECT_EQ(Utility::GetFileName(""), "");
    Utility::DeleteFile(data.Path("AssetBundle/a.bin"));
    EXPECT_FALSE(Utility::ExistsFile(data.Path("AssetBundle/a.bin")));
    // The folder still holds b.txt here, so deleting it has to take the contents along.
    Utility::DeleteDirectory(data.Path("AssetBundle"));
    EXPECT_FALSE(Utility::ExistsDirectory(data.Path("AssetBundle")));
}

TEST(Utility, TimeStampsAndDateTexts) {
    auto clock = std::make_shared<platform::ManualClock>();
    clock->SetUnixMillisAtStart(1798761600000 +
                                1000LL * (3600 * 13 + 60 * 4 + 5));  // 2027-01-01 13:04:05 UTC
    Utility::SetClock(clock);
    // The manual clock's local time is UTC.
    EXPECT_EQ(Utility::UrlAddTimeStamp("http://h/a?x=1"), "http://h/a?x=1&t=20270101130405");
    // With no query present the stamp opens one with "?"; after "?x=1" above it is joined with
    // "&".
    EXPECT_EQ(Utility::UrlAddTimeStamp("http://h/a"), "http://h/a?t=20270101130405");
    // The stopwatch reads the same clock and is spent by its reading.
    EXPECT_EQ(Utility::StopStopWach(), 0.0);
    Utility::StartStopWatch();
    clock->AdvanceRealTime(1.5);
    EXPECT_DOUBLE_EQ(Utility::StopStopWach(), 1.5);
    EXPECT_EQ(Utility::StopStopWach(), 0.0);
    Utility::SetClock(nullptr);
    EXPECT_EQ(Utility::ServerTimeToDateTime(1500).time_since_epoch().count(), 1500);
    // The text is in local time, so the zone is pinned to UTC; tzset makes the C library read TZ
    // again. The 61000 ms then show as one minute and one second past midnight.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Utility::ServerTimeToString(1798761600000 + 61000), "2027.01.01 00:01.01");
}

TEST(Utility, PlatformServicesGetWhatTheyAreAskedFor) {
    platform::RecordingUrlOpener opener;
    platform::ScopedUrlOpener scope(opener);
    EXPECT_TRUE(Utility::OpenWeb("https://example.jp/news"));
    EXPECT_TRUE(Utility::OpenMailer("support@example.jp", "お問い合わせ", "ID: 12 & more"));
    EXPECT_FALSE(Utility::OpenReviewPage("ignored"));  // no store on the desktop
    EXPECT_FALSE(Utility::OpenWeb("javascript:alert(1)"));
    // The two calls that returned false are recorded as well, which the indexes used below depend
    // on.
    ASSERT_EQ(opener.opened.size(), 4u);
    EXPECT_EQ(opener.opened[1],
              "mailto:support@example.jp?subject=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B"
              "&body=ID%3A%2012%20%26%20more");
    // rfind limited to position 0 is a starts-with test.
    EXPECT_EQ(opener.opened[2].rfind("market://details?id=", 0), 0u);
    // An address from a reply cannot add fields of its own.
    EXPECT_TRUE(Utility::OpenMailer("help?cc=x@example.jp", "", ""));
    EXPECT_EQ(opener.opened.back(), "mailto:help%3Fcc%3Dx@example.jp?subject=&body=");
    EXPECT_EQ(opener.opened[2].back(), '/');

    platform::RecordingVibration vibration;
    platform::Vibration::Install(&vibration);
    Utility::Vibrate();
    // The installed pointer refers to a local object, so it must be taken out before the test
    // returns.
    platform::Vibration::Install(nullptr);
    EXPECT_EQ(vibration.count, 1);
    Utility::Vibrate();  // the desktop form has no vibration
}

}  // namespace
}  // namespace morvane
