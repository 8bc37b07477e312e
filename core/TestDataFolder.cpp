// Linked into every test program of the system: the process-wide scratch data folder is installed
// before the first test, so GameData and MasterData always find their files.
#include <gtest/gtest.h>

#include "core/TestSettings.h"

namespace {

class DataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // A death test's child (of the thread-safe style) runs the program again only up to the dying
        // statement and never exits normally, so a scratch folder made there would never be removed.
        if (!GTEST_FLAG_GET(internal_run_death_test).empty()) return;
        morvane::testing::ProcessDataFolder();
    }
};

[[maybe_unused]] ::testing::Environment* const kDataFolder =
    ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace
