#include "core/RijndaelCrypt.h"

#include <gtest/gtest.h>

#include "core/TestSettings.h"

namespace morvane {
namespace {

// Enciphered outside the program:
//   K=$(printf '%s' PASS | openssl md5 -r | cut -c1-32); V=$(printf '%s' IV | xxd -p)
//   printf '%s' TEXT | openssl enc -aes-128-cbc -K $K -iv $V -base64 -A
// with PASS = testing::kTestPassKey and IV = testing::kTestIv.
struct CipherCase {
    const char* plain;
    const char* sealed;
};
const CipherCase kFixtures[] = {
    {"", "pmojzBVzFJoin8JJ1h/krA=="},
    {"{\"userId\":12,\"name\":\"麻雀\"}", "jA3meIRGAdwgPif2lp3V3yJWnSPaM2GTlUd6WEjdAGE="},
};

class RijndaelCryptTest : public ::testing::Test {
protected:
    void SetUp() override { RijndaelCrypt::SetInitVector(testing::kTestIv); }
};

TEST_F(RijndaelCryptTest, MatchesAnIndependentEncipherment) {
    for (const auto& c : kFixtures) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(RijndaelCrypt(testing::kTestPassKey).Encrypt(c.plain), c.sealed);
        EXPECT_EQ(RijndaelCrypt(testing::kTestPassKey).Decrypt(c.sealed), c.plain);
    }
    EXPECT_EQ(std::string(kFixtures[0].sealed).size(), 24u);
}

TEST_F(RijndaelCryptTest, EachDirectionWorksOncePerInstance) {
    RijndaelCrypt crypt(testing::kTestPassKey);
    auto first = crypt.Encrypt("same");
    ASSERT_TRUE(first);
    EXPECT_FALSE(crypt.Encrypt("same"));
    EXPECT_EQ(RijndaelCrypt(testing::kTestPassKey).Encrypt("same"), first);  // fixed vector
    EXPECT_EQ(crypt.Decrypt(*first), "same");  // the other direction is still fresh
    EXPECT_FALSE(crypt.Decrypt(*first));
}

TEST_F(RijndaelCryptTest, RefusesWhatDoesNotDecipher) {
    const char* cases[] = {
        "{\"plain\":\"json\"}",      // not Base64
        "pmojzBVzFJoin8JJ1h/krA",    // cut Base64
        "AAAAAAAAAAAAAAAAAAAAAA==",  // one block that does not unpad
        "",                          // no block at all
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RijndaelCrypt(testing::kTestPassKey).Decrypt(text));
    }
    EXPECT_NE(RijndaelCrypt("another pass phrase").Decrypt(kFixtures[1].sealed), kFixtures[1].plain);
    RijndaelCrypt::SetInitVector("short");
    EXPECT_FALSE(RijndaelCrypt(testing::kTestPassKey).Encrypt("x"));
}

}  // namespace
}  // namespace morvane
