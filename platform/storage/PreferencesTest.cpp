/*
 * Exercises the preferences through real files in a scratch folder. Most tests change a store,
 * save it, and build a second Preferences on the same folder to see what a new start of the
 * program would load. Others write the store file directly, damaged, oversized or half finished,
 * and check both the loaded values and what is left on disk.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/ScratchFolder.h"

namespace platform {
namespace {

// GoogleTest builds a new fixture for each test, so each one works with its own scratch_.
class PreferencesTest : public ::testing::Test {
protected:
    DataFolder Folder() const { return *DataFolder::Open(scratch_.Path()); }
    // The constructor loads the file, so each call shows what is on disk at that moment,
    // independent of other Preferences objects.
    Preferences Fresh() const { return Preferences(Folder()); }
    std::filesystem::path StorePath() const { return scratch_.Path() / Preferences::DefaultFileName; }

    ScratchFolder scratch_;
};

// The texts cover the empty string, control bytes and bytes that are not UTF-8; the numbers cover
// both ends of int and the largest and smallest positive floats. The largest float lies exactly on
// the range check of Reload and must pass it.
TEST_F(PreferencesTest, EveryTypeSurvivesASaveAndLoad) {
    const std::string texts[] = {
        "",
        "plain",
        "quote \" and backslash \\",
        "\t\n\r\b\f\x01\x1f",
        "ダウンロード 🀄",
        "not utf-8 \xFF\xC0",
    };
    const float floats[] = {
        0.8f, 0.1f, -2.5e-7f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
        3.0f};
    {
        Preferences prefs = Fresh();
        prefs.SetInt("min", std::numeric_limits<int>::min());
        prefs.SetInt("max", std::numeric_limits<int>::max());
        for (size_t i = 0; i < std::size(texts); ++i) prefs.SetString("text" + std::to_string(i), texts[i]);
        for (size_t i = 0; i < std::size(floats); ++i)
            ASSERT_TRUE(prefs.SetFloat("f" + std::to_string(i), floats[i]));
        // Keys go through the same escaping as text values, so they need a round trip of their
        // own.
        prefs.SetString("key \"with\" \\ odd\nchars", "v");
        ASSERT_TRUE(prefs.Save());
    }
    const Preferences loaded = Fresh();
    EXPECT_EQ(loaded.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(loaded.GetInt("max"), std::numeric_limits<int>::max());
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(loaded.GetString("text" + std::to_string(i)), texts[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(loaded.GetFloat("f" + std::to_string(i)), floats[i]);
    EXPECT_EQ(loaded.GetString("key \"with\" \\ odd\nchars"), "v");
    // A float that happens to be whole stays a float.
    EXPECT_FALSE(loaded.HasKey("f5") && loaded.GetInt("f5", -1) != -1);

    struct stat info {};
    ASSERT_EQ(::stat(StorePath().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Follows one key through a change of type, then separates the state in memory from the state on
// disk.
TEST_F(PreferencesTest, TypedAccessAndDeletion) {
    Preferences prefs = Fresh();
    EXPECT_EQ(prefs.GetInt("volume", 7), 7);
    EXPECT_EQ(prefs.GetFloat("bgmvolume", 0.8f), 0.8f);
    EXPECT_EQ(prefs.GetString("userId1", "-"), "-");

    prefs.SetFloat("bgmvolume", 0.25f);
    // The key does exist here, but as a float.
    EXPECT_EQ(prefs.GetInt("bgmvolume", -1), -1);  // another type reads as the default
    EXPECT_EQ(prefs.GetString("bgmvolume", "d"), "d");
    prefs.SetInt("bgmvolume", 1);  // a new type replaces the old
    EXPECT_EQ(prefs.GetInt("bgmvolume"), 1);
    EXPECT_EQ(prefs.GetFloat("bgmvolume", -1.0f), -1.0f);

    EXPECT_FALSE(prefs.SetFloat("nan", std::nanf("")));
    EXPECT_FALSE(prefs.SetFloat("inf", std::numeric_limits<float>::infinity()));
    // A refused value must not leave an empty entry behind either.
    EXPECT_FALSE(prefs.HasKey("nan"));

    prefs.SetString("a", "x");
    EXPECT_TRUE(prefs.HasKey("a"));
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_TRUE(prefs.Save());
    // Only bgmvolume is left in the saved store, and the checks after DeleteAll rely on it being
    // there.
    EXPECT_TRUE(Fresh().HasKey("bgmvolume"));

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("bgmvolume"));
    EXPECT_TRUE(Fresh().HasKey("bgmvolume"));  // not stored until saved
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Fresh().HasKey("bgmvolume"));
}

TEST_F(PreferencesTest, ACrashBeforeTheRenameKeepsTheOldStore) {
    {
        Preferences prefs = Fresh();
        prefs.SetInt("userId0", 1234);
        prefs.SetString("deviceKey", "old-key");
        ASSERT_TRUE(prefs.Save());
    }
    // The exact bytes are kept, so the later comparison would notice any rewrite, even one with
    // equal values.
    const std::string saved = *AtomicFile::Read(StorePath());
    // The writer died after writing part of the new store to its temporary file, and another died
    // after writing all of it, each before the rename.
    const std::string newer = "{\n  \"deviceKey\": \"new-key\",\n  \"userId0\": 99\n}\n";
    // The first 20 characters end inside the value of deviceKey, so this text is not valid JSON.
    ASSERT_TRUE(AtomicFile::Write(AtomicFile::TemporaryPathFor(StorePath()), newer.substr(0, 20)));
    ASSERT_TRUE(AtomicFile::Write(AtomicFile::TemporaryPathFor(StorePath()), newer));

    Preferences after = Fresh();
    EXPECT_EQ(after.GetInt("userId0"), 1234);
    EXPECT_EQ(after.GetString("deviceKey"), "old-key");
    // Unsaved changes are simply lost in a crash; the file is untouched until Save.
    after.SetInt("userId0", 5);
    EXPECT_EQ(*AtomicFile::Read(StorePath()), saved);
    // A later save still works beside the stray temporary files.
    ASSERT_TRUE(after.Save());
    // Reads back the value set after the simulated crash, which shows that the save replaced the
    // old store.
    EXPECT_EQ(Fresh().GetInt("userId0"), 5);
}

// Separates two cases: a file that is no JSON object is rejected whole, while an object with some
// unusable members keeps the good ones.
TEST_F(PreferencesTest, DamagedStoresLoadAsEmptyOrSkipWhatTheyCannotHold) {
    const char* const damaged[] = {"", "{\"userId0\": 12", "[1, 2]", "\"text\"", "\x00\x01garbage"};
    for (const char* text : damaged) {
        ASSERT_TRUE(AtomicFile::Write(StorePath(), text));
        EXPECT_FALSE(Fresh().HasKey("userId0")) << text;
        // The path must be free again, as the damaged file was renamed and loading creates no new
        // one.
        EXPECT_FALSE(std::filesystem::exists(StorePath())) << text;  // moved aside, see below
    }
    ASSERT_TRUE(AtomicFile::Write(
        StorePath(), R"({"int": 3, "big": 5000000000, "float": 0.5, "huge": 1e300, "flag": true,)"
                     R"( "list": [1], "none": null, "text": "t"})"));
    const Preferences prefs = Fresh();
    EXPECT_EQ(prefs.GetInt("int"), 3);
    EXPECT_EQ(prefs.GetFloat("float"), 0.5f);
    EXPECT_EQ(prefs.GetString("text"), "t");
    // 5000000000 is above the int limit of 2147483647, 1e300 is above the largest float of about
    // 3.4e38, and a bool, a list or a null has no type in the store.
    for (const char* key : {"big", "huge", "flag", "list", "none"}) EXPECT_FALSE(prefs.HasKey(key)) << key;

    // A store that cannot be written reports it and leaves the file alone.
    std::filesystem::remove(StorePath());
    std::filesystem::remove(StorePath());
    // A directory at the store's path cannot be replaced by a file. prefs was loaded from a sound
    // store and is not blocked, so the failure comes from the write itself.
    std::filesystem::create_directory(StorePath());
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(std::filesystem::is_directory(StorePath()));
}

// Lists the names of the stores moved aside. Directory order is unspecified, so a caller that
// expects more than one should compare the count or sort first.
std::vector<std::string> DamagedCopies(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(Preferences::DefaultFileName) + ".damaged-")) names.push_back(name);
    }
    return names;
}

TEST_F(PreferencesTest, ADamagedStoreIsKeptAsideBeforeAnEmptyOneReplacesIt) {
    const std::string damaged = R"({"deviceKey": "key-of-the-player", "userId0": 4321)";  // cut short
    ASSERT_TRUE(AtomicFile::Write(StorePath(), damaged));

    Preferences prefs = Fresh();
    EXPECT_FALSE(prefs.HasKey("userId0"));
    // Taken into a variable because the call clears the report, and the name is needed again
    // below.
    const auto report = prefs.TakeDamageReport();
    ASSERT_TRUE(report);
    EXPECT_FALSE(prefs.TakeDamageReport());  // reported once
    const auto copies = DamagedCopies(scratch_.Path());
    // There is exactly one copy, and the report names it relative to the folder.
    ASSERT_EQ(copies, std::vector<std::string>{*report});
    EXPECT_EQ(*AtomicFile::Read(scratch_.Path() / *report), damaged);

    prefs.SetInt("userId0", 0);
    ASSERT_TRUE(prefs.Save());
    // The save created a new store under the usual name and left the copy untouched.
    EXPECT_EQ(*AtomicFile::Read(scratch_.Path() / *report), damaged);
    // A second damaged store in the same second gets a name of its own.
    ASSERT_TRUE(AtomicFile::Write(StorePath(), "garbage"));
    Preferences again = Fresh();
    EXPECT_TRUE(again.TakeDamageReport());
    // The count would stay at one if the second rename had replaced the first copy.
    EXPECT_EQ(DamagedCopies(scratch_.Path()).size(), 2u);
    // A sound store and a missing one report nothing.
    ASSERT_TRUE(again.Save());
    // again has saved a valid store by now, so a new load finds nothing to move aside.
    EXPECT_FALSE(Fresh().TakeDamageReport());
    std::filesystem::remove(StorePath());
    EXPECT_FALSE(Fresh().TakeDamageReport());
}

// Covers both sides of the size limit: a file far above it is moved aside like any damaged store,
// and one that just fits is read.
TEST_F(PreferencesTest, AHugeOrSparseStoreIsRefusedUnread) {
    { std::ofstream(StorePath()) << "{}"; }
    // Sparse: 8 GiB on paper, nothing on disk; reading it whole would exhaust memory.
    std::filesystem::resize_file(StorePath(), 8ull << 30);
    // The content starts with a valid {}, so it is the size that gets the store refused.
    Preferences prefs = Fresh();
    EXPECT_TRUE(prefs.TakeDamageReport());
    EXPECT_EQ(DamagedCopies(scratch_.Path()).size(), 1u);

    // Just under the limit still reads.
    std::string padded = "{\"userId0\": 7}";
    // Padding brings the text to exactly kMaxFileBytes, 1048576 bytes, so the limit itself is
    // still accepted. The added spaces are white space after the value, which the parser skips.
    padded.resize(Preferences::kMaxFileBytes, ' ');
    ASSERT_TRUE(AtomicFile::Write(StorePath(), padded));
    EXPECT_EQ(Fresh().GetInt("userId0"), 7);
}

}  // namespace
}  // namespace platform
