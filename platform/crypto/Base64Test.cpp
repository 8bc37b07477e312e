#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// RFC 4648, section 10.
TEST(Base64, RfcVectorsBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(255 - i));
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64, StrictDecoderRefusesAnythingElse) {
    const char* const texts[] = {
        "Zg",        // no padding
        "Zg=",       // short padding
        "Zm9vY",     // length not a multiple of 4
        "Zg==Zg==",  // padding in the middle
        "Z===",      // too much padding
        "====",        "=Zm9",      "Zm=v",
        "Zh==",  // bits after the last byte are not zero
        "Zm9=",
        "Zm9v\n",  // no white space
        "Zm 9v",
        "Zm9v-_==",  // the URL-safe alphabet is another encoding
        "Zm9\xC3\xA9", "{\"a\":1}",
    };
    for (const char* text : texts) EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
}  // namespace platform
