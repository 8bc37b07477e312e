/*
 * Encrypts and decrypts short texts for transport as Base64, and draws random text from OpenSSL.
 * Encrypt runs the cipher and then encodes, Decrypt decodes and then runs the cipher the other
 * way, and both go through RunCipher with the key derived once in the constructor. Failures travel
 * back as nullopt at whichever stage they occur, so a bad vector length shows up at the first
 * Encrypt or Decrypt, not at construction.
 */
#include "standin/TextCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

namespace standin {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The reverse of kAlphabet: 'a' gives 26, '0' gives 52. Anything else gives -1, including '=',
// which the decoder handles before asking.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> RunCipher(bool encrypt, const std::string& key, const std::string& iv,
                                     const std::string& input) {
    // OpenSSL reads 16 bytes from each pointer without knowing the length, so shorter strings must
    // stop here. This also catches the empty key that Md5 returns on failure.
    if (key.size() != 16 || iv.size() != 16) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds between 1 and 16 bytes when encrypting, so one extra block is enough: 16 bytes
    // in become 32 out. The real length is set at the end.
    std::string out(input.size() + 16, '\0');
    int n = 0;
    int tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Writes the last block when encrypting. When decrypting it checks the padding, and this is
    // where input that is not whole blocks, and most wrong keys, fail.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

std::string Md5(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) return {};
    return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

}  // namespace

std::string Base64Encode(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t keeps bytes from 0x80 up from being sign-extended over the other
        // bits. For FF FE the chunk is FFFE00, which splits into 63, 63, 56 and a padded place:
        // "//4=".
        uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
        const size_t left = bytes.size() - i;
        if (left > 1) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) chunk |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t chunk = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Padding counts only in the last two places of the last group. The shift keeps the
            // earlier bits in position: "YQ==" builds 610000 in hex, and with two pads only the
            // top byte, 'a', is written.
            if (c == '=' && last && j >= 2) {
                ++pad;
                chunk <<= 6;
                continue;
            }
            const int v = Base64Value(c);
            if (v < 0 || pad > 0) return std::nullopt;  // '=' only at the very end
            chunk = (chunk << 6) | static_cast<uint32_t>(v);
        }
        out += static_cast<char>((chunk >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((chunk >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(chunk & 0xFF);
    }
    return out;
}

TextCipher::TextCipher(std::string passPhrase, std::string iv) : key_(Md5(passPhrase)), iv_(std::move(iv)) {}

std::optional<std::string> TextCipher::Encrypt(const std::string& text) const {
    auto cipher = RunCipher(true, key_, iv_, text);
    if (!cipher) return std::nullopt;
    return Base64Encode(*cipher);
}

std::optional<std::string> TextCipher::Decrypt(const std::string& base64) const {
    auto bytes = Base64Decode(base64);
    if (!bytes) return std::nullopt;
    // An empty input decodes to zero bytes, which the cipher then refuses, because even an empty
    // text is encrypted to one block.
    return RunCipher(false, key_, iv_, *bytes);
}

std::string RandomText(size_t length) {
    constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned kCount = sizeof(kLetters) - 1;  // 62
    std::string out;
    // Draws 64 bytes per round and repeats if rejected bytes or a long length leave the text
    // short. Byte 61 gives '9' and 62 wraps round to 'A'.
    while (out.size() < length) {
        std::array<unsigned char, 64> raw{};
        if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) return {};
        for (unsigned char b : raw) {
            // 248 = 4 * 62: dropping the bytes above keeps every letter equally likely.
            if (b < 248 && out.size() < length) out += kLetters[b % kCount];
        }
    }
    return out;
}

}  // namespace standin
