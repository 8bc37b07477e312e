/*
 * Checks the JSON reader and printer against each other and against fixed texts. Two tests print
 * values and parse the result, to show that bytes and number types survive. The other two feed
 * hand-written text to Parse, one for correct decoding and one for refusal.
 */
#include "platform/storage/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(JsonValue, StringsRoundTripEveryByte) {
    std::string all;
    // Byte 0 is left out here and covered by the text with a nul inside.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    const std::string texts[] = {
        "",           "quote \" backslash \\ slash /", "tab\tline\nreturn\r\b\f\x01\x1f\x7f",
        "麻雀 🀄 ﾃｽﾄ", std::string("nul\0inside", 10),  all};
    for (const std::string& text : texts) {
        const std::string printed = JsonValue::MakeString(text).Print();
        const auto back = JsonValue::Parse(printed);
        ASSERT_TRUE(back) << printed;
        EXPECT_EQ(back->AsString(), text);
    }
    // Pins the printed form itself: short escapes where they exist, four hex digits for the other
    // control bytes.
    EXPECT_EQ(JsonValue::MakeString("a\"\\\n\x01").Print(), R"("a\"\\\n\u0001")");
}

TEST(JsonValue, ReadsEscapesAndNumbers) {
    // Raw literals keep the backslashes, so the parser and not the compiler decodes the escapes.
    const auto v = JsonValue::Parse(
        R"( {"s": "\u00e9\u3042\ud83c\udc04\/", "i": -42, "big": 9223372036854775808, "f": 1.5e2,)"
        R"( "z": -0.0, "a": [true, false, null], "o": {}} )");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Find("s")->AsString(), "é\u3042🀄/");
    EXPECT_EQ(v->Find("i")->GetType(), JsonValue::Type::Int);
    EXPECT_EQ(v->Find("i")->AsInt(), -42);
    EXPECT_EQ(v->Find("big")->GetType(), JsonValue::Type::Float);  // beyond 64 bits
    EXPECT_EQ(v->Find("f")->GetType(), JsonValue::Type::Float);
    EXPECT_EQ(v->Find("f")->AsFloat(), 150.0);
    // -0.0 == 0.0 holds, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(v->Find("z")->AsFloat()));
    ASSERT_EQ(v->Find("a")->Items().size(), 3u);
    EXPECT_EQ(v->Find("a")->Items()[2].GetType(), JsonValue::Type::Null);
    EXPECT_TRUE(v->Find("o")->IsObject());
    EXPECT_EQ(v->Find("missing"), nullptr);
}

TEST(JsonValue, RefusesMalformedText) {
    const char* const texts[] = {
        "",
        " ",
        "{",
        "[1,]",
        "{\"a\":}",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "{a:1}",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "tru",
        "nulll",
        "1 2",
        "\"\\x\"",
        "\"a\nb\"",
        "\"open",
        "\"\\uD800\"",
        "\"\\uDC00\\uD800\"",
        "\"\\u12g4\"",
        "[1e400]",
        "NaN",
        "[Infinity]",
        "'a'",
    };
    for (const char* text : texts) EXPECT_FALSE(JsonValue::Parse(text)) << text;

    // The outermost bracket is read at depth 0, so the last of 130 comes at depth 129, one above
    // the limit. The last of 128 below comes at depth 127.
    const std::string deep(JsonValue::MaxDepth + 2, '[');
    EXPECT_FALSE(JsonValue::Parse(deep + std::string(JsonValue::MaxDepth + 2, ']')));
    const std::string fits(JsonValue::MaxDepth, '[');
    EXPECT_TRUE(JsonValue::Parse(fits + std::string(JsonValue::MaxDepth, ']')));
}

TEST(JsonValue, PrintKeepsTypesAcrossAParse) {
    JsonValue v = JsonValue::MakeObject();
    v.Set("whole", JsonValue::MakeFloat(5.0));
    v.Set("tiny", JsonValue::MakeFloat(1e-300));
    v.Set("n", JsonValue::MakeInt(5));
    v.Set("inf", JsonValue::MakeFloat(std::numeric_limits<double>::infinity()));
    JsonValue list = JsonValue::MakeArray();
    list.Push(JsonValue::MakeBool(true));
    v.Set("list", std::move(list));
    // Members come out sorted by key, not in the order of the calls above.
    EXPECT_EQ(v.Print(), R"({"inf":null,"list":[true],"n":5,"tiny":1e-300,"whole":5.0})");

    for (const bool pretty : {false, true}) {
        const auto back = JsonValue::Parse(v.Print(pretty));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Find("whole")->GetType(), JsonValue::Type::Float);
        EXPECT_EQ(back->Find("n")->GetType(), JsonValue::Type::Int);
        EXPECT_EQ(back->Find("tiny")->AsFloat(), 1e-300);
        // Infinity became null in the first print and prints as null again, so the texts still
        // match.
        EXPECT_EQ(back->Print(), v.Print());
    }
}

}  // namespace
}  // namespace platform
