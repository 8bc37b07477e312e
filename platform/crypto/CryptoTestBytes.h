#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// For tests: bytes from hexadecimal text (pairs of digits; spaces are skipped).
inline std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    int high = -1;
    for (const char c : hex) {
        if (c == ' ') continue;
        const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    return out;
}

}  // namespace platform
