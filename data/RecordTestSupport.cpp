#include "data/RecordTestSupport.h"

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"

namespace morvane::testing {
namespace {

// Creates the process-wide GameData and MasterData inside a scratch folder before the first test, so
// that records which look up master tables or save the player's preferences never touch a real folder.
class RecordsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<ScratchDataFolder>();
        GameData::Instance();
        MasterData::Instance();
    }
    static std::unique_ptr<ScratchDataFolder> folder_;
};

std::unique_ptr<ScratchDataFolder> RecordsEnvironment::folder_;

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new RecordsEnvironment);

}  // namespace

const platform::DataFolder& RecordsFolder() {
    return RecordsEnvironment::folder_->Folder();
}

}  // namespace morvane::testing
