/*
 * Exercises WritePrivateFile and ReadPrivateFile on real files in a TestFolder, checking content,
 * permission bits and what else is left in the folder. The local Read and Mode helpers look at the
 * results independently of the code under test.
 */
#include "standin/PrivateFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "standin/TestFolder.h"

namespace standin {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps only the permission bits, so results compare directly with 0600; -1 means stat failed.
int Mode(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(PrivateFile, NewFilesAreTheOwnersOnly) {
    TestFolder dir;
    ASSERT_EQ(WritePrivateFile(dir.File("client.json"), "{}\n"), "");
    EXPECT_EQ(Read(dir.File("client.json")), "{}\n");
    EXPECT_EQ(Mode(dir.File("client.json")), 0600);
    EXPECT_EQ(ReadPrivateFile(dir.File("client.json")), "{}\n");
}

TEST(PrivateFile, RefusesALinkAndLeavesItsTargetAlone) {
    TestFolder dir;
    dir.Write("precious.txt", "the user's own file");
    std::filesystem::create_symlink(dir.File("precious.txt"), dir.File("client.json"));
    EXPECT_NE(WritePrivateFile(dir.File("client.json"), "secrets"), "");
    EXPECT_EQ(Read(dir.File("precious.txt")), "the user's own file");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("client.json")));
    EXPECT_FALSE(ReadPrivateFile(dir.File("client.json")));
    // Nothing is left behind beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST(PrivateFile, ReplacesAnExistingFileWithoutWritingThroughIt) {
    TestFolder dir;
    dir.Write("client.json", "old");
    // Both names share one file, so writing in place would change other-name.txt as well; only a
    // replacement leaves "old" there.
    std::filesystem::create_hard_link(dir.File("client.json"), dir.File("other-name.txt"));
    ::chmod(dir.File("client.json").c_str(), 0644);
    ASSERT_EQ(WritePrivateFile(dir.File("client.json"), "new"), "");
    EXPECT_EQ(Read(dir.File("client.json")), "new");
    // The looser 0644 set above must not carry over to the replacement.
    EXPECT_EQ(Mode(dir.File("client.json")), 0600);
    EXPECT_EQ(Read(dir.File("other-name.txt")), "old");
}

TEST(PrivateFile, RefusesWhatIsNotAPlainFile) {
    TestFolder dir;
    std::filesystem::create_directory(dir.File("folder"));
    EXPECT_NE(WritePrivateFile(dir.File("folder"), "x"), "");
    EXPECT_FALSE(ReadPrivateFile(dir.File("folder")));
    dir.Write("big", std::string(100, 'x'));
    // One byte over the limit: 100 bytes against 99.
    EXPECT_FALSE(ReadPrivateFile(dir.File("big"), 99));
}

}  // namespace
}  // namespace standin
