/*
 * Compares the digests with published test vectors through their hexadecimal text, so each vector
 * exercises both the digest and ToHex. A last test checks ToHex on its own and that the byte and
 * text overloads agree.
 */
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// RFC 1321, A.5.
TEST(Digest, Md5TestSuite) {
    // Hex is a plain C string, but comparing it with a std::string compares the characters, not
    // the pointers. The empty text makes Compute pass the address of its static byte instead of
    // the data pointer.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) EXPECT_EQ(Digest::ToHex(Digest::Md5(text)), hex) << text;
}

// FIPS 180-4 examples: the one-block "abc" and the two-block messages.
TEST(Digest, Sha256AndSha512Examples) {
    EXPECT_EQ(Digest::ToHex(Digest::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes need two 64-byte blocks, because padding adds at least 1 byte and an 8-byte
    // length: 56 + 1 + 8 = 65.
    EXPECT_EQ(Digest::ToHex(Digest::Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Digest::ToHex(Digest::Sha512("abc")),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(Digest::ToHex(Digest::Sha512("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
                                           "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")),
              "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
              "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
}

TEST(Digest, BytesAndTextAgree) {
    const std::vector<uint8_t> bytes = {'a', 'b', 'c'};
    EXPECT_EQ(Digest::Md5(bytes), Digest::Md5("abc"));
    // 0x0f must keep its leading zero and 0xa0 its trailing one.
    EXPECT_EQ(Digest::ToHex(std::vector<uint8_t>{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
}

}  // namespace
}  // namespace platform
