/*
 * Pins down the text formatter by calling the Format template, so the argument conversions of
 * FormatArg and the parsing behind FormatArgs are exercised together. One table pairs results with
 * well-formed formats, a second lists formats that must come back as written, and a last test
 * covers infinities and NaN. The tests share no state and can run in any order.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace platform {
namespace {

// The formatted text is stored as an owned string, so every Format call of a table has finished
// before the first comparison.
struct FormatCase {
    const char* expected;
    std::string actual;
};

TEST(Format, FormatsEachPlaceholderKind) {
    const FormatCase cases[] = {
        {"3 of 10", Format("{0} of {1}", 3, 10)},
        {"10 then 3 then 10", Format("{1} then {0} then {1}", 3, 10)},
        {"no placeholders", Format("no placeholders")},
        {"icon_coin_03", Format("icon_coin_{0:D2}", 3)},
        {"icon_coin_123", Format("icon_coin_{0:D2}", 123)},
        {"-05", Format("{0:D2}", -5)},
        {"iconFace0012", Format("iconFace{0:D04}", 12)},
        {"07:05", Format("{0:D2}:{1:D2}", 7, 5)},
        {"42", Format("{0:D}", 42)},
        {"\\u00E9", Format("\\u{0:X04}", 0xE9)},
        {"FFFFFFFF", Format("{0:X}", -1)},
        {"FFFFFFFFFFFFFFFF", Format("{0:X}", int64_t{-1})},
        {"3e8", Format("{0:x}", 1000)},
        {"9223372036854775807", Format("{0}", std::numeric_limits<int64_t>::max())},
        {"-9223372036854775808", Format("{0:D}", std::numeric_limits<int64_t>::min())},
        {"18446744073709551615", Format("{0}", std::numeric_limits<uint64_t>::max())},
        {"152.5", Format("{0:F1}", 152.5f)},
        {"12.3%", Format("{0:F1}%", 12.25)},  // an exact half rounds away from zero
        {"-12.3", Format("{0:F1}", -12.25)},
        {"0.1", Format("{0:F1}", 0.05f)},  // 0.05f lies just above 0.05
        {"0.0", Format("{0:F1}", -0.04)},  // no minus sign on a zero result
        {"1.00", Format("{0:F}", 1.0)},
        {"5.0", Format("{0:F1}", 5)},
        {"100.0", Format("{0:F1}", 99.96)},
        {"1,234,567", Format("{0:N0}", 1234567)},
        {"-1,234.57", Format("{0:N}", -1234.567)},
        {"999", Format("{0:N0}", 999)},
        {"1,000", Format("{0:N0}", 999.5)},
        {"所持コイン：12,345", Format("所持{0}：{1:#,0}", "コイン", 12345)},
        {"0", Format("{0:#,0}", 0)},
        {"-1,000,000", Format("{0:#,0}", int64_t{-1000000})},
        {"1,235", Format("{0:#,0}", 1234.5f)},
        {"", Format("{0:#}", 0)},
        {"0.5", Format("{0:0.0#}", 0.5)},
        {"0.13", Format("{0:0.0#}", 0.125)},
        {"007", Format("{0:000}", 7)},
        {"1.5", Format("{0}", 1.5f)},
        {"0.1", Format("{0}", 0.1f)},
        {"0.1", Format("{0}", 0.1)},
        {"True", Format("{0}", true)},
        {"abc", Format("{0:D2}", "abc")},  // a text ignores its format
        {"{0} is 5", Format("{{0}} is {0}", 5)},
        {"}{", Format("}}{{")},
        {"[   7][7   ]", Format("[{0,4}][{0,-4}]", 7)},
        {"[ あ]", Format("[{0,2}]", "あ")},  // width in characters, not bytes
        {"ダウンロード中... 40%", Format("ダウンロード中... {0:D}%", 40)},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing case.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, MalformedFormatsComeBackUnchanged) {
    const char* const formats[] = {
        "{",        "}",        "a { b",  "a } b",  "{0",       "{0:D2",       "{x}",      "{}",
        "{1}",      "{-1}",     "{0,}",   "{0:E2}", "{0:D2.5}", "{0:D100}",    "{0:#,,0}", "{0:0.0,0}",
        "{0:#,0,}", "{0:'a'0}", "{0:0%}", "{0:G3}", "{0:D{1}}", "{0:X}{1:D2}",
    };
    // The only argument is the double 1.5, so "{1}" has no argument to print, and D or X is
    // refused for the argument's kind as well. The format is streamed into the message to tell
    // which entry failed.
    for (const char* format : formats) EXPECT_EQ(Format(format, 1.5), format) << format;
    // Integer-only formats refuse floats; fixed formats refuse texts only through their argument kind.
    EXPECT_EQ(Format("{0:D2}", 1.0f), "{0:D2}");
    EXPECT_EQ(Format("{0:X4}", 2.0), "{0:X4}");
}

// The placeholders take a fixed, a grouped and a custom format in turn, so each kind of format has
// to handle a value without digits. The NaN is a float, which also covers that constructor.
TEST(Format, NonFiniteNumbersPrintTheirNames) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Format("{0:F1} {1:N0} {2:#,0}", inf, -inf, std::numeric_limits<float>::quiet_NaN()),
              "Infinity -Infinity NaN");
}

}  // namespace
}  // namespace platform
