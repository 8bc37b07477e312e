#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// AES-128 in CBC mode over whole byte strings (OpenSSL EVP). Every failure is a value: a key or
// vector that is not 16 bytes, input that is not whole blocks where blocks are required, or, on
// deciphering, padding that is not PKCS#7 (which is also what a wrong key usually produces).
class Aes128Cbc {
public:
    enum class Padding { Pkcs7, None };
    static constexpr size_t KeySize = 16;
    static constexpr size_t BlockSize = 16;

    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv,
                                                       Padding padding = Padding::Pkcs7);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv,
                                                       Padding padding = Padding::Pkcs7);
};

}  // namespace platform
