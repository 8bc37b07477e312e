/*
 * Pins the text cipher to fixed results computed elsewhere, so a change of key derivation, mode,
 * padding or Base64 form is noticed even if Encrypt and Decrypt still agree with each other.
 * Further tests cover refused input, Base64 edge cases and the form of random text.
 */
#include "standin/TextCipher.h"

#include <gtest/gtest.h>

#include <set>

namespace standin {
namespace {

// Computed once with the openssl command line (key = MD5 of the pass phrase, the vector's bytes as IV).
constexpr char kPass[] = "TestPassPhrase0123456789abcdefghij";
// Exactly 16 characters, as the cipher requires; another length would make each Encrypt return
// nullopt.
constexpr char kIv[] = "ivText0123456789";

struct Vector {
    const char* plain;
    const char* base64;
};

TEST(TextCipher, MatchesIndependentVectors) {
    const Vector vectors[] = {
        {"", "CuYckLTtkSNKv2V4SZaq/A=="},  // the empty text is one padding block
        {"0123456789abcdef", "FdUTzCRijY6Mjxz8VOWXeTSQDMpHVjwOXGmOksF4K1Q="},  // a whole padding block added
        {R"({"userId":0,"encryptUserId":"-"})",
         "K1PYKrUYQzwZ0g/zPN6FBQeRLm1kpMAeKRyrYAzQTcyl8PlGtLWr1lfJT7gThfTA"},
        {"ひらがな and 16 bytes exactly!!",
         "BaZR0st57XantZfLVO7qaXNk/o8RKIzJsJDLbCX0PHiXkO1K8a+ETtEd6t4I6sPk"},
    };
    const TextCipher cipher(kPass, kIv);
    // Checks both directions against the fixed text. A vector of 24 characters holds one block,
    // one of 44 holds two.
    for (const auto& v : vectors) {
        EXPECT_EQ(cipher.Encrypt(v.plain), v.base64) << v.plain;
        EXPECT_EQ(cipher.Decrypt(v.base64), v.plain) << v.plain;
    }
}

TEST(TextCipher, RefusesWhatDoesNotDecipher) {
    const TextCipher cipher(kPass, kIv);
    const TextCipher other("AnotherPassPhrase0123456789abcdefg", kIv);
    const std::string text = R"({"userId":0,"encryptUserId":"-"})";
    // Compares texts instead of expecting nullopt, because a wrong key can by chance, about once
    // in 256, leave bytes that look like valid padding.
    EXPECT_NE(other.Decrypt(*cipher.Encrypt(text)), text);
    EXPECT_EQ(cipher.Decrypt(R"({"resultCode":0})"), std::nullopt);   // plain JSON
    // These 20 characters are valid Base64 for 15 bytes, so it is the cipher that refuses them and
    // not the decoder.
    EXPECT_EQ(cipher.Decrypt("CuYckLTtkSNKv2V4SZaq"), std::nullopt);  // cut short of a block
    EXPECT_EQ(cipher.Decrypt(""), std::nullopt);
}

TEST(Base64, IsStrict) {
    for (const char* bad : {"abc", "ab=c", "a=bc", "ab c", "AB==AB==", "====", "ab-_", "YQ==\n", "Y==="}) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
    }
    // The length is given because the first byte is zero and would end a plain C string. Prefixes
    // of 0 to 5 bytes cover each padding case.
    const std::string bytes("\x00\xff\x10\x80\x7f", 5);
    for (size_t n = 0; n <= bytes.size(); ++n) {
        const std::string part = bytes.substr(0, n);
        EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << n;
    }
    EXPECT_EQ(Base64Encode("\xff\xfe"), "//4=");
}

TEST(RandomText, GivesLettersAndDigitsThatDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        const std::string t = RandomText(34);
        ASSERT_EQ(t.size(), 34u);
        EXPECT_EQ(t.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string::npos);
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace standin
