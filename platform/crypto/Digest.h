#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// One-shot digests (OpenSSL EVP) of bytes or of a text's UTF-8 bytes.
class Digest {
public:
    using Md5Bytes = std::array<uint8_t, 16>;
    using Sha256Bytes = std::array<uint8_t, 32>;
    using Sha512Bytes = std::array<uint8_t, 64>;

    static Md5Bytes Md5(std::span<const uint8_t> data);
    static Md5Bytes Md5(std::string_view text);
    static Sha256Bytes Sha256(std::span<const uint8_t> data);
    static Sha256Bytes Sha256(std::string_view text);
    static Sha512Bytes Sha512(std::span<const uint8_t> data);
    static Sha512Bytes Sha512(std::string_view text);

    // Lower-case hexadecimal, two digits a byte.
    static std::string ToHex(std::span<const uint8_t> bytes);
};

}  // namespace platform
