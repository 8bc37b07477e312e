/*
 * Gives the record tests the folder behind the process-wide data folder.
 */
#include "data/RecordTestSupport.h"

#include "core/TestSettings.h"

namespace morvane::testing {

const platform::DataFolder& RecordsFolder() {
    return ProcessDataFolder().Folder();
}

}  // namespace morvane::testing
