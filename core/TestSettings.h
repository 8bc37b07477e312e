#pragma once

#include <memory>

#include "core/RijndaelCrypt.h"
#include "core/Utility.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ScratchFolder.h"

namespace morvane::testing {

// Test values of the cipher settings; the deployment's values live in the settings file only.
inline constexpr const char* kTestPassKey = "Zq7TestPassPhrase0123456789abcdXYZ";
inline constexpr const char* kTestIv = "Iv16TestVector00";

// A scratch data folder installed as the app's data folder, with the cipher settings of the tests; the
// folder installed before it comes back when it ends.
class ScratchDataFolder {
public:
    ScratchDataFolder() : previous_(Utility::DataFolder()) {
        folder_ = std::make_shared<const platform::DataFolder>(
            *platform::DataFolder::Open(scratch_.Path() / "data"));
        Utility::SetDataFolder(folder_);
        Utility::SetPassKey(kTestPassKey);
        RijndaelCrypt::SetInitVector(kTestIv);
    }
    ~ScratchDataFolder() { Utility::SetDataFolder(previous_); }

    const platform::DataFolder& Folder() const { return *folder_; }
    std::string Path(const std::string& name) const { return Utility::LocalPath() + "/" + name; }

private:
    std::shared_ptr<const platform::DataFolder> previous_;
    platform::ScratchFolder scratch_;
    std::shared_ptr<const platform::DataFolder> folder_;
};

// GameData and MasterData are process-wide and bind to the data folder they first see, so a whole test
// program shares one scratch data folder, installed before its first test (TestDataFolder.cpp).
inline const ScratchDataFolder& ProcessDataFolder() {
    static ScratchDataFolder folder;
    return folder;
}

}  // namespace morvane::testing
