#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "core/JSONObject.h"
#include "platform/storage/DataFolder.h"

namespace morvane::testing {

// A parsed fixture; fails the test when the text does not parse.
inline std::unique_ptr<JSONObject> Json(const char* text) {
    auto jo = JSONObject::Create(text);
    EXPECT_TRUE(jo) << text;
    return jo;
}

// The data folder in which the process-wide GameData and MasterData of data_tests were created (they
// keep it for the whole run, whatever folder a test installs later).
const platform::DataFolder& RecordsFolder();

}  // namespace morvane::testing
