#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8, Utf16Length) {
    const std::pair<std::string, size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {"麻雀", 2},
        {"a😀b", 4},           // one character outside the basic plane takes two units
        {"\xF0\x9F\x98", 3},  // a cut sequence: every byte counts as one replaced character
        {"\xC0\xAF", 2},      // overlong form
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(Utf16Length(text), units) << text;
}

TEST(Utf8, RemoveSurrogates) {
    const std::pair<std::string, std::string> cases[] = {
        {"name😀", "name"},
        {"😀あ🀄い𠮷", "あい"},
        {"\xED\xA0\xBD"
         "x",
         "x"},  // a surrogate written on its own
        {"plain テキスト", "plain テキスト"},
        {"bad\xFF"
         "byte",
         "bad\xFF"
         "byte"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(RemoveSurrogates(text), expected);
}

TEST(Utf8, TrimWhiteSpace) {
    const std::pair<std::string, std::string> cases[] = {
        {"  a b  ", "a b"},
        {"\t\r\n x\n", "x"},
        {"\u3000シャッフル\u3000", "シャッフル"},
        {"\u00A0\u2003x\u2029", "x"},
        {"x\u3000y", "x\u3000y"},
        {" \u3000 ", ""},
        {"", ""},
        {"\u200Bx", "\u200Bx"},  // a zero-width space is not white space
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TrimWhiteSpace(text), expected);
}

TEST(Utf8, DecodeRejectsIllFormedSequences) {
    const std::pair<std::string, char32_t> cases[] = {
        {"A", U'A'},
        {"\xC3\xA9", U'é'},
        {"\xF0\x9F\x80\x84", U'🀄'},
        {"\xE0\x80\xAF", InvalidCodePoint},      // overlong
        {"\xED\xB0\x80", InvalidCodePoint},      // surrogate
        {"\xF4\x90\x80\x80", InvalidCodePoint},  // above U+10FFFF
        {"\x80", InvalidCodePoint},
    };
    for (const auto& [text, expected] : cases) {
        size_t pos = 0;
        EXPECT_EQ(DecodeUtf8(text, pos), expected);
        EXPECT_EQ(pos, expected == InvalidCodePoint ? 1u : text.size());
    }
}

}  // namespace
}  // namespace platform
