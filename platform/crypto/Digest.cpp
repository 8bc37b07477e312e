#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// A digest of the default provider cannot fail on valid memory; if the library is configured so that
// it does (a provider without MD5), carrying on with a made-up key would corrupt data, so stop.
template <size_t N>
std::array<uint8_t, N> Compute(const EVP_MD* (*type)(), const char* name, const void* data, size_t size) {
    std::array<uint8_t, N> out{};
    unsigned length = 0;
    static const uint8_t nothing = 0;
    if (EVP_Digest(size ? data : &nothing, size, out.data(), &length, type(), nullptr) != 1 || length != N) {
        std::fprintf(stderr, "platform: OpenSSL cannot compute %s\n", name);
        std::abort();
    }
    return out;
}

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

Digest::Md5Bytes Digest::Md5(std::span<const uint8_t> data) {
    return Compute<16>(&EVP_md5, "MD5", data.data(), data.size());
}
Digest::Md5Bytes Digest::Md5(std::string_view text) {
    return Md5(Bytes(text));
}

Digest::Sha256Bytes Digest::Sha256(std::span<const uint8_t> data) {
    return Compute<32>(&EVP_sha256, "SHA-256", data.data(), data.size());
}
Digest::Sha256Bytes Digest::Sha256(std::string_view text) {
    return Sha256(Bytes(text));
}

Digest::Sha512Bytes Digest::Sha512(std::span<const uint8_t> data) {
    return Compute<64>(&EVP_sha512, "SHA-512", data.data(), data.size());
}
Digest::Sha512Bytes Digest::Sha512(std::string_view text) {
    return Sha512(Bytes(text));
}

std::string Digest::ToHex(std::span<const uint8_t> bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

}  // namespace platform
