#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/ScratchFolder.h"

namespace morvane {
namespace {

// The child of a thread-safe death test runs the program again, test environment included, and dies
// without removing anything: it must not leave a scratch folder behind.
TEST(TestDataFolderDeathTest, AChildThatDiesLeavesNoScratchFolder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this body again up to the dying statement, in the parent's temporary folder.
    if (::testing::internal::InDeathTestChild()) std::abort();
    platform::ScratchFolder temporary;
    const char* was = ::getenv("TMPDIR");
    const std::optional<std::string> previous = was ? std::optional<std::string>(was) : std::nullopt;
    ::setenv("TMPDIR", temporary.Path().c_str(), 1);
    EXPECT_DEATH(std::abort(), "");
    if (previous) {
        ::setenv("TMPDIR", previous->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
}

}  // namespace
}  // namespace morvane
