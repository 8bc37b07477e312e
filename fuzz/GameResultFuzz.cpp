// Reads arbitrary text as a mahjong end-of-match result (the common result first): whatever parses as
// JSON must fill a result (and the player records it carries) without a fault, whatever shape its values
// have, and name only seats of the table.
#include <cstdint>
#include <string_view>

#include "core/JSONObject.h"
#include "core/TestSettings.h"
#include "mahjong/match/state/GameResult.h"

// The player records a result fills live in GameData, which runs only over a data folder.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    morvane::testing::ProcessDataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto json = morvane::JSONObject::Create(text);
    if (!json) return 0;
    morvane::mahjong::GameResult result;
    result.ParseJSON(*json);
    for (int seat : result.seatIndexes) {
        if (seat < 0 || seat > 3) __builtin_trap();
    }
    return 0;
}
