// Linked into every test program of the system: the process-wide scratch data folder is installed
// before the first test, so GameData and MasterData always find their files.
#include <gtest/gtest.h>

#include "core/TestSettings.h"

namespace {

class DataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override { morvane::testing::ProcessDataFolder(); }
};

[[maybe_unused]] ::testing::Environment* const kDataFolder =
    ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace
