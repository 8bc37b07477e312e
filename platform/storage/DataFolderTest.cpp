/*
 * Runs the data folder and the atomic file code against real files in a scratch folder. The
 * fixture puts a decoy folder and a sibling with a similar name beside the root; the tests then
 * act through the opened DataFolder and check the outcome either through it or directly with the
 * file system, which shows effects that a refused path would hide. Links, leftovers and decoys are
 * made directly, since DataFolder has no call that makes them. The pattern and default-root tests
 * need no folder and use static methods only.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/ScopedEnv.h"
#include "platform/storage/ScratchFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Permission bits only; info starts zeroed, so a failed stat gives mode 0 and not random bits.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

void WriteOutside(const fs::path& path, const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(path) << text;
}

// A data folder "data" next to a folder "outside" holding a file that nothing may reach, and a sibling
// "data2" whose name starts with the data folder's.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(scratch_.Path() / "outside");
        fs::create_directory(scratch_.Path() / "data2");
        WriteOutside(scratch_.Path() / "outside" / "keep.txt", "keep");
        WriteOutside(scratch_.Path() / "data2" / "keep.txt", "keep");
        // "data" is not created beforehand, so Open has to make it.
        auto opened = DataFolder::Open(scratch_.Path() / "data");
        ASSERT_TRUE(opened);
        folder_.emplace(std::move(*opened));
    }

    ScratchFolder scratch_;
    std::optional<DataFolder> folder_;
};

TEST_F(DataFolderTest, CreatesTheRootPrivate) {
    EXPECT_TRUE(fs::is_directory(scratch_.Path() / "data"));
    EXPECT_EQ(ModeOf(scratch_.Path() / "data"), 0700u);
    // Opening again keeps what is there.
    ASSERT_TRUE(folder_->WriteText("a.txt", "x"));
    ASSERT_TRUE(DataFolder::Open(scratch_.Path() / "data"));
    EXPECT_TRUE(folder_->ExistsFile("a.txt"));
    // mkdir meets EEXIST for the file and goes on; the is_directory check is what turns this into
    // none.
    EXPECT_FALSE(DataFolder::Open(scratch_.Path() / "outside" / "keep.txt"));  // a file, not a folder
}

TEST_F(DataFolderTest, RefusesPathsThatLeaveTheRoot) {
    fs::create_symlink(scratch_.Path() / "outside", scratch_.Path() / "data" / "link");
    fs::create_symlink(scratch_.Path() / "outside" / "keep.txt", scratch_.Path() / "data" / "filelink");
    const std::string outsideFile = (scratch_.Path() / "outside" / "keep.txt").string();
    // The last entry passes its length of 26 because a plain C string would end at the NUL and
    // leave the acceptable name "ok". "a/../../outside/keep.txt" normalises to
    // "../outside/keep.txt", so the leading "a" must not hide the way out.
    const std::string paths[] = {
        "../outside/keep.txt",
        "a/../../outside/keep.txt",
        "..",
        "./../data2/keep.txt",
        "/etc/passwd",
        outsideFile,
        (scratch_.Path() / "data2" / "keep.txt").string(),  // shares the root's name as a prefix
        (scratch_.Path() / "data" / ".." / "outside" / "keep.txt").string(),
        "link/keep.txt",
        "link/new.txt",
        "filelink",
        std::string("ok\0/../../outside/keep.txt", 26),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(folder_->Resolve(path));
        EXPECT_FALSE(folder_->ReadText(path));
        EXPECT_FALSE(folder_->ReadBytes(path));
        EXPECT_FALSE(folder_->WriteText(path, "overwritten"));
        EXPECT_FALSE(folder_->ExistsFile(path));
        EXPECT_FALSE(folder_->DeleteFile(path));
        EXPECT_FALSE(folder_->CreateFolder(path + "/sub"));
        EXPECT_FALSE(folder_->DeleteFolder(path));
        EXPECT_FALSE(folder_->ListFiles(path, "*"));
    }
    EXPECT_FALSE(folder_->ListFiles("link", "*"));
    EXPECT_FALSE(folder_->DeleteFolder("link"));
    for (const char* name : {"outside", "data2"}) {
        // "keep" is 4 bytes long, and a single entry per folder shows that no file, subfolder or
        // temporary file was added.
        EXPECT_EQ(fs::directory_entry(scratch_.Path() / name / "keep.txt").file_size(), 4u);
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.Path() / name), fs::directory_iterator()), 1);
    }
}

TEST_F(DataFolderTest, AcceptsPathsThatStayInside) {
    ASSERT_TRUE(folder_->CreateFolder("sub"));
    fs::create_symlink(scratch_.Path() / "data" / "sub", scratch_.Path() / "data" / "inner");
    const std::string root = (scratch_.Path() / "data").string();
    // Each pair holds the path written and the place under the root where the file must turn up:
    // "sub/../c.txt" loses its first two components, and "inner/g.txt" lands in the folder that
    // the link names.
    const std::pair<std::string, std::string> cases[] = {
        {"a.txt", "a.txt"},           {"./b.txt", "b.txt"},       {"sub/../c.txt", "c.txt"},
        {"sub//d.txt", "sub/d.txt"},  {root + "/e.txt", "e.txt"}, {root + "/sub/../f.txt", "f.txt"},
        {"inner/g.txt", "sub/g.txt"},  // a link that points inside is followed
    };
    for (const auto& [path, where] : cases) {
        SCOPED_TRACE(path);
        // The path itself is the content, so reading it back at the expected place proves that
        // this very write landed there.
        EXPECT_TRUE(folder_->WriteText(path, path));
        EXPECT_EQ(folder_->ReadText(where), path);
        EXPECT_TRUE(fs::exists(folder_->Root() / where));
    }
}

TEST_F(DataFolderTest, WritesAndReadsWholeFiles) {
    const std::vector<uint8_t> bytes = {0, 1, 0xFF, 0x80, '\n', 0};
    ASSERT_TRUE(folder_->WriteBytes("blob", bytes));
    EXPECT_EQ(folder_->ReadBytes("blob"), bytes);
    EXPECT_EQ(ModeOf(folder_->Root() / "blob"), 0600u);

    ASSERT_TRUE(folder_->WriteText("t.txt", "麻雀 first"));
    ASSERT_TRUE(folder_->WriteText("t.txt", "second"));  // replaces, never appends
    EXPECT_EQ(folder_->ReadText("t.txt"), "second");
    ASSERT_TRUE(folder_->WriteText("empty", ""));
    EXPECT_EQ(folder_->ReadText("empty"), "");

    EXPECT_FALSE(folder_->ReadText("missing"));
    EXPECT_FALSE(folder_->WriteText("nofolder/x.txt", "x"));  // folders are not made on the way
    EXPECT_FALSE(folder_->WriteText("", "x"));
    EXPECT_FALSE(folder_->WriteText("dir/", "x"));
    ASSERT_TRUE(folder_->CreateFolder("dir"));
    // The temporary file is written in full here and only the rename fails, so the listing below
    // also covers the unlink after it.
    EXPECT_FALSE(folder_->WriteText("dir", "x"));  // a folder is not replaced by a file
    EXPECT_FALSE(folder_->ReadText("dir"));
    // Writes leave no temporary files behind, failed or not.
    EXPECT_EQ(folder_->ListFiles("", "*"), (std::vector<std::string>{"blob", "empty", "t.txt"}));
    EXPECT_EQ(folder_->ListFiles("dir", "*"), std::vector<std::string>{});
}

TEST_F(DataFolderTest, DeletesFilesAndFolders) {
    // Mode 0400 makes the file read-only, to exercise the step that adds owner write before
    // removing.
    ASSERT_TRUE(folder_->WriteText("ro.txt", "x", 0400));
    EXPECT_TRUE(folder_->DeleteFile("ro.txt"));
    EXPECT_FALSE(folder_->ExistsFile("ro.txt"));
    EXPECT_FALSE(folder_->DeleteFile("ro.txt"));

    ASSERT_TRUE(folder_->CreateFolder("a/b/c"));
    EXPECT_EQ(ModeOf(folder_->Root() / "a" / "b"), 0700u);
    ASSERT_TRUE(folder_->WriteText("a/b/c/f.txt", "x"));
    EXPECT_FALSE(folder_->DeleteFile("a/b"));  // a folder is not a file
    EXPECT_TRUE(folder_->ExistsFolder("a/b/c"));
    EXPECT_TRUE(folder_->DeleteFolder("a"));
    EXPECT_FALSE(folder_->ExistsFolder("a"));
    EXPECT_FALSE(folder_->DeleteFolder("a"));

    // The root itself is never deleted, however it is named.
    for (const char* root : {"", ".", "a/..", "/"}) EXPECT_FALSE(folder_->DeleteFolder(root)) << root;
    EXPECT_FALSE(folder_->DeleteFolder((scratch_.Path() / "data").string()));
    EXPECT_TRUE(fs::is_directory(scratch_.Path() / "data"));

    // Deleting a link deletes the link, not what it points at.
    ASSERT_TRUE(folder_->WriteText("target.txt", "x"));
    fs::create_symlink(folder_->Root() / "target.txt", folder_->Root() / "alias");
    // Passes because the lexical path still names the link; the resolved one would be target.txt.
    EXPECT_TRUE(folder_->DeleteFile("alias"));
    EXPECT_TRUE(folder_->ExistsFile("target.txt"));
}

TEST_F(DataFolderTest, ListsFilesByPattern) {
    ASSERT_TRUE(folder_->CreateFolder("list"));
    // "麻" is one character but three bytes in UTF-8, so "?.txt" finds it only if matching goes by
    // code points. Sorting goes by bytes, which puts ".hidden" first and "麻.txt" last.
    for (const char* name : {"a.txt", "b.txt", "ab.json", "x", "麻.txt", ".hidden"}) {
        ASSERT_TRUE(folder_->WriteText(std::string("list/") + name, "x"));
    }
    // A folder whose name fits "*.txt" must stay out of the results.
    ASSERT_TRUE(folder_->CreateFolder("list/folder.txt"));
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"*.txt", {"list/a.txt", "list/b.txt", "list/麻.txt"}},
        {"?.txt", {"list/a.txt", "list/b.txt", "list/麻.txt"}},
        {"a*", {"list/a.txt", "list/ab.json"}},
        {"*b*", {"list/ab.json", "list/b.txt"}},
        {"x", {"list/x"}},
        {"??", {}},
        {"*.TXT", {}},
        {"", {"list/.hidden", "list/a.txt", "list/ab.json", "list/b.txt", "list/x", "list/麻.txt"}},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(folder_->ListFiles("list", pattern), expected) << pattern;

    EXPECT_EQ(folder_->ListFiles("missing", "*"), std::nullopt);
    EXPECT_EQ(folder_->ListFiles("list/a.txt", "*"), std::nullopt);
    EXPECT_EQ(folder_->ListFiles("", "*"), std::vector<std::string>{});  // the root holds only a folder
}

TEST(DataFolderPattern, MatchesStarsAndQuestionMarks) {
    // "abcbc" with "*bc" needs the star to grow past the first "bc", and "aXbX" fails because it
    // has no "c" for the end of the pattern.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"mstIdolCardList", "mst*", true},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"abcbc", "*bc", true},
        {"abd", "a*c", false},
        {"", "*", true},
        {"", "?", false},
        {"a", "", false},
        {"a*b", "a*b", true},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
    };
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(DataFolder::MatchesPattern(name, pattern), matches) << name << " ~ " << pattern;
    }
}

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushing inherited from the parent.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The wait has to come first: until it is reaped, an ended child still exists for kill with
    // signal 0 and would count as running.
    return child;
}

TEST_F(DataFolderTest, OpeningRemovesWhatInterruptedWritesLeftBehind) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    ASSERT_TRUE(folder_->CreateFolder("bundles/deep"));
    const fs::path root = folder_->Root();
    // Both names parse to the ended process; one lies two folders down, so it also tests the
    // recursion.
    const std::string leftovers[] = {"." + std::string("preferences.json.") + ended + "-0.tmp",
                                     "bundles/deep/.b1." + ended + "-12.tmp"};
    // Apart from the first, each fails some part of the format: "notes.tmp" lacks the leading dot,
    // ".hidden.tmp" the dash, "bundles/.b1.x-1.tmp" a numeric id and "keep.json" the suffix.
    const std::string kept[] = {"." + std::string("preferences.json.") + running + "-3.tmp",  // under way
                                "notes.tmp", ".hidden.tmp", "bundles/.b1.x-1.tmp", "keep.json"};
    for (const auto& name : leftovers) WriteOutside(root / name, "part");
    for (const auto& name : kept) WriteOutside(root / name, "keep");
    fs::create_symlink(scratch_.Path() / "outside", root / "link");
    // Has a name that would be deleted inside the root, so it survives only if the cleanup does
    // not go through the link.
    WriteOutside(scratch_.Path() / "outside" / (".x." + ended + "-1.tmp"), "not ours");

    ASSERT_TRUE(DataFolder::Open(root));
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(root / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(root / name)) << name;
    EXPECT_TRUE(fs::exists(scratch_.Path() / "outside" / (".x." + ended + "-1.tmp")));
}

TEST_F(DataFolderTest, RenameNeverReplacesAndAWriterFillsOnlyItsOwnTemporaryFile) {
    ASSERT_TRUE(folder_->WriteText("a", "first"));
    ASSERT_TRUE(folder_->WriteText("b", "second"));
    EXPECT_FALSE(folder_->RenameFile("a", "b"));
    EXPECT_FALSE(folder_->RenameFile("a", "../outside/a"));
    EXPECT_TRUE(folder_->RenameFile("a", "c"));
    EXPECT_EQ(folder_->ReadText("c"), "first");
    EXPECT_EQ(folder_->ReadText("b"), "second");

    const fs::path target = folder_->Root() / "shot.png";
    EXPECT_TRUE(AtomicFile::WriteWith(target, [](const fs::path& temporary) {
        std::ofstream(temporary) << "picture";
        return true;
    }));
    EXPECT_EQ(folder_->ReadText("shot.png"), "picture");
    EXPECT_EQ(ModeOf(target), 0600u);
    // A writer that fails leaves the old file and no temporary file.
    EXPECT_FALSE(AtomicFile::WriteWith(target, [](const fs::path& temporary) {
        std::ofstream(temporary) << "half";
        return false;
    }));
    EXPECT_EQ(folder_->ReadText("shot.png"), "picture");
    // "*" also matches a leading dot, so a leftover with its hidden name would be found.
    EXPECT_EQ(folder_->ListFiles("", "*.tmp")->size(), 0u);
    // The content "picture" is 7 bytes, one over the limit of 6.
    EXPECT_EQ(folder_->ReadText("shot.png", 6), std::nullopt);  // above the given limit
}

TEST_F(DataFolderTest, ReportsFreeSpace) {
    const auto free = folder_->FreeSpaceMiB();
    ASSERT_TRUE(free);
    // 2^44 MiB is 2^64 bytes, more than a 64-bit byte count can hold.
    EXPECT_LT(*free, uint64_t{1} << 44);  // blocks times block size, in MiB, not bytes
}

TEST(DataFolderRoot, FollowsTheEnvironment) {
    // An empty or relative XDG_DATA_HOME gives way to HOME, and a relative HOME yields none. The
    // paths are only put together, so none of them has to exist.
    const std::tuple<const char*, const char*, std::optional<fs::path>> cases[] = {
        {"/xdg", "/home/u", fs::path("/xdg/zep52")},
        {nullptr, "/home/u", fs::path("/home/u/.local/share/zep52")},
        {"", "/home/u", fs::path("/home/u/.local/share/zep52")},
        {"relative/xdg", "/home/u", fs::path("/home/u/.local/share/zep52")},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "relative", std::nullopt},
    };
    for (const auto& [xdg, home, expected] : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
        ScopedEnv homeEnv("HOME", home);
        EXPECT_EQ(DataFolder::DefaultRoot(), expected);
    }
}

}  // namespace
}  // namespace platform
