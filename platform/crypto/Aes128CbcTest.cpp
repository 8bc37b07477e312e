/*
 * Checks Aes128Cbc against published vectors, by round trips over many lengths, and with bad
 * padding and wrong sizes. The tests share one key and one vector. To control the padding bytes, a
 * block is enciphered with padding off and then deciphered with padding on.
 */
#include "platform/crypto/Aes128Cbc.h"

#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoTestBytes.h"

namespace platform {
namespace {

using Padding = Aes128Cbc::Padding;

const std::vector<uint8_t> NistKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const std::vector<uint8_t> NistIv = FromHex("000102030405060708090a0b0c0d0e0f");

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt) and F.2.2 (CBC-AES128.Decrypt).
TEST(Aes128Cbc, MatchesTheNistVectors) {
    const std::vector<uint8_t> plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
    const std::vector<uint8_t> cipher = FromHex(
        "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7");
    EXPECT_EQ(Aes128Cbc::Encrypt(plain, NistKey, NistIv, Padding::None), cipher);
    EXPECT_EQ(Aes128Cbc::Decrypt(cipher, NistKey, NistIv, Padding::None), plain);
    // With padding the same blocks come first, then one whole block of padding.
    const auto padded = Aes128Cbc::Encrypt(plain, NistKey, NistIv);
    ASSERT_TRUE(padded);
    // The 64 bytes of plain text are already whole blocks, yet padding still adds one, giving 80.
    ASSERT_EQ(padded->size(), cipher.size() + 16);
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.end(), padded->begin()));
}

TEST(Aes128Cbc, Pkcs7RoundTrips) {
    // Lengths 0 to 33 cross two block boundaries: 15 bytes give 16, 16 give 32 and 32 give 48.
    for (size_t length = 0; length <= 33; ++length) {
        std::vector<uint8_t> plain(length);
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 7 + 1);
        const auto cipher = Aes128Cbc::Encrypt(plain, NistKey, NistIv);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes128Cbc::Decrypt(*cipher, NistKey, NistIv), plain) << length;
    }
    // The empty text is one block of padding: 24 Base64 characters ending in "==".
    const std::string empty = Base64::Encode(*Aes128Cbc::Encrypt({}, NistKey, NistIv));
    // 16 bytes are five groups of three and one byte over, so six groups of four characters, the
    // last with two "=".
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_EQ(empty.substr(22), "==");
}

TEST(Aes128Cbc, BadPaddingAndSizesAreRefused) {
    // Cipher text whose deciphered last block ends in the given bytes, built without padding.
    const auto withLastBlock = [](std::string_view hex) {
        // The hex must stand for whole blocks, or Encrypt gives none and there is nothing to
        // dereference.
        return *Aes128Cbc::Encrypt(FromHex(hex), NistKey, NistIv, Padding::None);
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> cipher;
        bool valid;
    };
    // Valid padding ends in a byte n from 1 to 16, and the last n bytes all equal n. So 10 hex
    // (16) fills the block, 11 hex (17) is too much, and 0303 after 41 lacks a third 03. In the
    // row with 04 at both ends, the first 04 is plain data and the last four are the padding.
    const Case cases[] = {
        {"one byte of padding", withLastBlock("41414141414141414141414141414101"), true},
        {"a whole block of padding", withLastBlock("10101010101010101010101010101010"), true},
        {"pad byte zero", withLastBlock("41414141414141414141414141414100"), false},
        {"pad byte above 16", withLastBlock("41414141414141414141414141414111"), false},
        {"pad bytes that differ", withLastBlock("41414141414141414141414141410302"), false},
        {"pad bytes that differ at the start", withLastBlock("04414141414141414141414104040404"), true},
        {"short run", withLastBlock("41414141414141414141414141410303"), false},
        {"empty", {}, false},
        {"not whole blocks", std::vector<uint8_t>(15, 1), false},
        {"wrong key",
         *Aes128Cbc::Encrypt(FromHex("00112233"), FromHex("000102030405060708090a0b0c0d0e0f"), NistIv),
         false},
    };
    // A wrong key can by chance give valid padding, roughly once in 256 keys; the fixed bytes used
    // here make that row's outcome the same on each run.
    for (const Case& c : cases) {
        EXPECT_EQ(Aes128Cbc::Decrypt(c.cipher, NistKey, NistIv).has_value(), c.valid) << c.name;
    }
    const std::vector<uint8_t> block(16, 0);
    // The block is valid, so only the wrong size can cause a refusal. 32 bytes would suit AES-256
    // but are refused too.
    for (const size_t size : {0u, 15u, 17u, 32u}) {
        const std::vector<uint8_t> wrong(size, 1);
        EXPECT_FALSE(Aes128Cbc::Encrypt(block, wrong, NistIv)) << size;
        EXPECT_FALSE(Aes128Cbc::Encrypt(block, NistKey, wrong)) << size;
        EXPECT_FALSE(Aes128Cbc::Decrypt(block, wrong, NistIv)) << size;
        EXPECT_FALSE(Aes128Cbc::Decrypt(block, NistKey, wrong)) << size;
    }
    EXPECT_FALSE(Aes128Cbc::Encrypt(std::vector<uint8_t>(17), NistKey, NistIv, Padding::None));
    // Without padding, empty input is zero whole blocks: the result is an empty value, not none.
    EXPECT_EQ(Aes128Cbc::Encrypt({}, NistKey, NistIv, Padding::None), std::vector<uint8_t>{});
}

}  // namespace
}  // namespace platform
