// Reads arbitrary text as an end-of-match result: whatever parses as JSON must fill a result (and the
// player records it carries) without a fault, whatever shape its values have.
#include <cstdint>
#include <string_view>

#include "core/JSONObject.h"
#include "match/result/GameResultBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto json = morvane::JSONObject::Create(text);
    if (!json) return 0;
    morvane::GameResultBase result;
    result.ParseJSON(*json);
    return 0;
}
