/*
 * Enciphers and deciphers whole byte strings with AES-128 in CBC mode through OpenSSL. Both public
 * methods go to Run, which checks the sizes, drives a new cipher context through init, update and
 * final, and gives none if a step fails. No cipher state is kept between calls.
 */
#include "platform/crypto/Aes128Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {

namespace {

std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> input,
                                        std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        Aes128Cbc::Padding padding) {
    const bool padded = padding == Aes128Cbc::Padding::Pkcs7;
    if (key.size() != Aes128Cbc::KeySize || iv.size() != Aes128Cbc::BlockSize) return std::nullopt;
    // OpenSSL takes and returns lengths as int; the margin of two blocks keeps the cast and the
    // sum written + last in range.
    if (input.size() > INT_MAX - 2 * Aes128Cbc::BlockSize) return std::nullopt;
    // Without padding both directions need whole blocks; padded cipher text is at least one block.
    if ((!padded || !encrypt) && input.size() % Aes128Cbc::BlockSize != 0) return std::nullopt;
    if (padded && !encrypt && input.empty()) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    // Padding adds up to one block: 16 bytes of plain text become 32.
    std::vector<uint8_t> out(input.size() + Aes128Cbc::BlockSize);
    int written = 0;
    int last = 0;
    // An empty span may have a null data pointer; this byte gives the update call a valid address,
    // and with length 0 it is not read.
    static const uint8_t nothing = 0;
    const bool ok = ctx &&
                    EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) == 1 &&
                    EVP_CIPHER_CTX_set_padding(ctx.get(), padded ? 1 : 0) == 1 &&
                    EVP_CipherUpdate(ctx.get(), out.data(), &written, input.empty() ? &nothing : input.data(),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
    if (!ok) {
        // A refused padding leaves an entry in the thread's OpenSSL error queue; TLS code later on the
        // same thread must not mistake it for its own.
        ERR_clear_error();
        return std::nullopt;
    }
    // Drops the unused tail: 32 bytes of cipher text with 5 bytes of padding leave 16 from update
    // and 11 from final, 27 in all.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes128Cbc::Encrypt(std::span<const uint8_t> plain,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv, Padding padding) {
    return Run(true, plain, key, iv, padding);
}

std::optional<std::vector<uint8_t>> Aes128Cbc::Decrypt(std::span<const uint8_t> cipher,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv, Padding padding) {
    return Run(false, cipher, key, iv, padding);
}

}  // namespace platform
