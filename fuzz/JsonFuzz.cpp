// Parses arbitrary text as JSON; whatever parses must print, and printing settles after one round:
// the quoted words "NaN", "INFINITY" and "NEGINFINITY" read as numbers, so a text that holds exactly one
// of them comes back as a number once, and from then on every print reads back to itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/JSONObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = morvane::JSONObject::Create(text);
    if (!value) return 0;
    auto once = morvane::JSONObject::Create(value->ToString());
    if (!once) std::abort();
    const std::string settled = once->ToString();
    auto twice = morvane::JSONObject::Create(settled);
    if (!twice || twice->ToString() != settled) std::abort();
    return 0;
}
