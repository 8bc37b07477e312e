#include "outgame/entry/PlayerName.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(PlayerName, ChecksTheTrimmedLengthInUtf16Units) {
    struct Case {
        const char* text;
        PlayerName::Check check;
    };
    const Case cases[] = {
        {"  ab  ", PlayerName::OK},  // accepted, and sent with its spaces
        {" a ", PlayerName::TOO_SHORT},
        {"", PlayerName::TOO_SHORT},
        {"\xE3\x80\x80\xE3\x80\x80", PlayerName::TOO_SHORT},  // ideographic spaces only
        {"プレイヤー", PlayerName::OK},
        {"0123456789", PlayerName::OK},
        {"0123456789a", PlayerName::TOO_LONG},
        {"\xF0\x9F\x98\x80"
         "abcdefghi",
         PlayerName::TOO_LONG},  // an emoji counts two units
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerName::Verify(c.text), c.check) << c.text;
}

TEST(PlayerName, CutsAtTenUnitsAndDropsCharactersOutsideThePlane) {
    EXPECT_EQ(PlayerName::Cut("0123456789a"), "0123456789");
    EXPECT_EQ(PlayerName::Cut("あいうえおかきくけこさ"), "あいうえおかきくけこ");
    // A character of two units that would pass the limit is left out whole.
    EXPECT_EQ(PlayerName::Cut("012345678\xF0\x9F\x98\x80"), "012345678");
    EXPECT_EQ(PlayerName::WithoutSurrogates("a\xF0\x9F\x98\x80"
                                            "b"),
              "ab");
    EXPECT_EQ(PlayerName::WithoutSurrogates("名前"), "名前");
    EXPECT_EQ(PlayerName::Trim(" \xC2\xA0名 前\xE3\x80\x80 "), "名 前");
}

}  // namespace
}  // namespace morvane
