#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding) without line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view text);
    // Strict: the length must be a multiple of 4, every character from the alphabet, "=" only as the
    // last one or two characters, and the unused bits before the padding zero (only the canonical text
    // of some bytes decodes). White space is not skipped. Anything else gives none.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
