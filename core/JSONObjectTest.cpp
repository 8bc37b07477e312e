/*
 * Pins down how JSONObject reads, looks up, changes and prints values. Tables of cases cover
 * scalars, while separate tests cover containers, getters, building, layout and ownership. Reading
 * has two levels of failure: an unreadable scalar becomes a NULL_ value, whereas an out-of-range
 * number, a bad escape or too much nesting makes Create return null for the whole document. Many
 * tests compare printed text, so a change in the printer can fail tests of reading or building as
 * well.
 */
#include "core/JSONObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvane {
namespace {

using Type = JSONObject::Type;

// Copies the names in list order, duplicates included, so that they compare directly with a vector
// of strings.
std::vector<std::string> Keys(const JSONObject& value) {
    return {value.keys.begin(), value.keys.end()};
}

// One input and the fields expected after parsing. A number fills both n and f, with n cut toward
// zero: -2.7 gives n = -2 and f = -2.7. The fields a kind does not use stay at zero, false or
// empty.
struct ScalarCase {
    const char* text;
    Type type;
    int64_t n;
    float f;
    bool b;
    const char* str;
};

TEST(JSONObject, ParsesScalars) {
    // The quoted words for infinity read as a NUMBER clamped to the limits of both fields: the
    // int64_t limits in n and plus or minus this value in f.
    const float maxF = std::numeric_limits<float>::max();
    const ScalarCase cases[] = {
        {" TRUE ", Type::BOOL, 0, 0, true, ""},
        {"fAlSe", Type::BOOL, 0, 0, false, ""},
        {"Null", Type::NULL_, 0, 0, false, ""},
        {"", Type::NULL_, 0, 0, false, ""},
        {" \t\r\n ", Type::NULL_, 0, 0, false, ""},
        {"1.5", Type::FLOAT_NUMBER, 1, 1.5f, false, ""},
        {"-2.7", Type::FLOAT_NUMBER, -2, -2.7f, false, ""},
        {"42", Type::NUMBER, 42, 42.0f, false, ""},
        {"+7", Type::NUMBER, 7, 7.0f, false, ""},
        {"-9223372036854775808", Type::NUMBER, std::numeric_limits<int64_t>::min(), -9.223372e18f, false, ""},
        {"1e5", Type::NULL_, 0, 0, false, ""},  // no point: not a number here
        {"1.0e5", Type::FLOAT_NUMBER, 100000, 1.0e5f, false, ""},
        {"2.5E-1", Type::FLOAT_NUMBER, 0, 0.25f, false, ""},
        {"1.0e-60", Type::FLOAT_NUMBER, 0, 0.0f, false, ""},  // underflow reads as zero
        {"abc", Type::NULL_, 0, 0, false, ""},
        {"1.2.3", Type::NULL_, 0, 0, false, ""},
        {"\"NaN\"", Type::NUMBER, 0, 0, false, ""},
        {"\"INFINITY\"", Type::NUMBER, std::numeric_limits<int64_t>::max(), maxF, false, ""},
        {"\"NEGINFINITY\"", Type::NUMBER, std::numeric_limits<int64_t>::min(), -maxF, false, ""},
        {"\"nan\"", Type::STRING, 0, 0, false, "nan"},
        {"\"\"", Type::STRING, 0, 0, false, ""},
        {"\"", Type::NULL_, 0, 0, false, ""},  // a lone quote encloses nothing
        {"\"a\\\"b\\\\c\\/d\\n\\t\\r\\b\\f\"", Type::STRING, 0, 0, false, "a\"b\\c/d\n\t\r\b\f"},
        {"\"\\u65e5\\u672C\"", Type::STRING, 0, 0, false, "日本"},
        {"\"\\uD83D\\uDE00\"", Type::STRING, 0, 0, false, "\xF0\x9F\x98\x80"},
        {"\"\\uD83D!\"", Type::STRING, 0, 0, false, "\xEF\xBF\xBD!"},  // lone surrogate
        {"\"\\#\\'\"", Type::STRING, 0, 0, false, "#'"},
        {"\"日本語\"", Type::STRING, 0, 0, false, "日本語"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = JSONObject::Create(c.text);
        // Even abc or an empty text must produce a value, of type NULL_. A null pointer is kept
        // for the failures in WholeParseFailures.
        ASSERT_TRUE(v);
        EXPECT_EQ(v->type, c.type);
        EXPECT_EQ(v->n, c.n);
        EXPECT_FLOAT_EQ(v->f, c.f);
        EXPECT_EQ(v->b, c.b);
        EXPECT_EQ(v->str, c.str);
        // Scalars report -1, which sets them apart from an empty container, whose count is 0.
        EXPECT_EQ(v->Count(), -1);
    }
}

// One bad piece fails the whole document, even deep inside a container. The numbers sit just past
// their limits: 9223372036854775808 is one above the int64_t maximum, and 3.5e39 is above the
// largest float, about 3.4e38.
TEST(JSONObject, WholeParseFailures) {
    // The two texts straddle the reader's nesting limit: 512 open brackets are accepted and 513
    // are refused.
    std::string deep(513, '[');
    deep += std::string(513, ']');
    std::string ok(512, '[');
    ok += std::string(512, ']');
    const std::string cases[] = {
        "9223372036854775808",
        "[1, -9223372036854775809]",
        "{\"a\": 3.5e39}",
        "\"bad \\q escape\"",
        "[\"\\u12G4\"]",
        "\"ends in \\\"",
        deep,
    };
    for (const auto& text : cases) {
        // The nested case is 1026 characters long, so the trace shows only its beginning; shorter
        // texts appear whole.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(JSONObject::Create(text));
    }
    auto nested = JSONObject::Create(ok);
    ASSERT_TRUE(nested);
    EXPECT_TRUE(nested->IsArray());
}

// The strings contain a comma, an escaped quote and a closing brace, none of which may split or
// end the container around them.
TEST(JSONObject, ParsesContainers) {
    auto v = JSONObject::Create(
        " { \"a\" : 1 , \"b\":[true, \"x,y\", {\"c\":null}, [] ,{}], \"s\":\"q\\\"}\", \"a\":2.5 } ");
    ASSERT_TRUE(v);
    ASSERT_EQ(v->type, Type::OBJECT);
    ASSERT_EQ(v->Count(), 4);
    EXPECT_EQ(Keys(*v), (std::vector<std::string>{"a", "b", "s", "a"}));
    EXPECT_EQ(v->GetInt("a", -1), 1);  // the first of duplicate names wins
    // The second a is out of reach by name, but it is still stored and can be read by its index.
    EXPECT_FLOAT_EQ((*v)[3]->f, 2.5f);
    JSONObject* b = v->GetField("b");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->Count(), 5);
    EXPECT_TRUE((*b)[0]->b);
    EXPECT_EQ((*b)[1]->str, "x,y");
    EXPECT_TRUE((*b)[2]->HasField("c"));
    EXPECT_TRUE((*b)[2]->GetField("c")->IsNull());
    // An empty array is still a container, so it counts 0 and not -1.
    EXPECT_EQ((*b)[3]->Count(), 0);
    EXPECT_EQ((*b)[4]->type, Type::OBJECT);
    EXPECT_EQ((*b)[4]->Count(), 0);
    // An index past the end or below zero gives null and does not fail.
    EXPECT_FALSE((*b)[5]);
    EXPECT_FALSE((*b)[-1]);
    EXPECT_EQ(v->GetString("s", ""), "q\"}");
    EXPECT_EQ(JSONObject::Create("[]")->Count(), 0);
    EXPECT_EQ(JSONObject::Create("[ , 1,, ]")->Count(), 1);  // empty pieces are skipped
}

// The default is returned only when the name is absent. A field that exists but holds null or
// another kind gives the zero, false or empty content of the member asked for, so callers cannot
// use the default to detect a wrong type.
TEST(JSONObject, GettersOnPresentNullAbsentAndOtherKinds) {
    auto v = JSONObject::Create(
        R"({"nul":null,"num":7,"fl":1.9,"neg":-1.9,"big":4294967297,"s":"t","yes":true,"arr":[1]})");
    ASSERT_TRUE(v);
    // Absent: the default.
    EXPECT_EQ(v->GetInt("none", 5), 5);
    EXPECT_EQ(v->GetLong("none", 6), 6);
    EXPECT_FLOAT_EQ(v->GetFloat("none", 7.5f), 7.5f);
    EXPECT_TRUE(v->GetBool("none", true));
    EXPECT_EQ(v->GetString("none", "d"), "d");
    EXPECT_FALSE(v->GetField("none"));
    // Present but null: the field, not the default.
    EXPECT_EQ(v->GetInt("nul", 5), 0);
    EXPECT_EQ(v->GetLong("nul", 6), 0);
    EXPECT_FLOAT_EQ(v->GetFloat("nul", 7.5f), 0.0f);
    EXPECT_FALSE(v->GetBool("nul", true));
    EXPECT_EQ(v->GetString("nul", "d"), "");
    // Other kinds and conversions.
    EXPECT_EQ(v->GetInt("fl", 0), 1);
    // The fraction is dropped toward zero; rounding down would give -2.
    EXPECT_EQ(v->GetInt("neg", 0), -1);
    EXPECT_EQ(v->GetInt("big", 0), 1);  // low 32 bits
    // 4294967297 is 2^32 + 1, so the 64-bit getter keeps it whole while GetInt above sees just the
    // 1.
    EXPECT_EQ(v->GetLong("big", 0), 4294967297LL);
    EXPECT_FLOAT_EQ(v->GetFloat("num", 0), 7.0f);
    EXPECT_EQ(v->GetString("num", "d"), "");
    EXPECT_FALSE(v->GetBool("num", true));
    EXPECT_TRUE(v->GetBool("yes", false));
    // The field exists, so the default 9 is not used although a string has no number.
    EXPECT_EQ(v->GetInt("s", 9), 0);
    EXPECT_EQ(v->GetInt("arr", 9), 0);
    // Members exist only in objects.
    auto arr = JSONObject::Create("[1,2]");
    // An array's positions are not names until AddField turns the array into an object.
    EXPECT_FALSE(arr->HasField("0"));
    EXPECT_EQ(arr->GetInt("0", 3), 3);
}

TEST(JSONObject, BuildsAndReplacesFields) {
    JSONObject o(Type::OBJECT);
    EXPECT_EQ(o.ToString(), "{}");
    // A null child is refused with false, and the object stays empty.
    EXPECT_FALSE(o.AddField("x", std::unique_ptr<JSONObject>()));
    EXPECT_EQ(o.Count(), 0);
    o.AddField("a", 1);
    o.AddField("b", "two");
    // 2^40 does not fit in 32 bits, so this would show a value narrowed on its way in.
    o.AddField("c", int64_t{1} << 40);
    o.AddField("d", true);
    // Replacing a field removes the old one and appends the new one, which is why a comes last in
    // the text below.
    o.SetField("a", 3);
    EXPECT_EQ(o.ToString(), R"({"b":"two","c":1099511627776,"d":true,"a":3})");
    o.AddField("d", false);  // no duplicate check
    // The fields are now b, c, d, a and a second d.
    EXPECT_EQ(o.Count(), 5);

    JSONObject arr(Type::ARRAY);
    arr.Add(std::make_unique<JSONObject>(1));
    arr.Add(std::make_unique<JSONObject>(2));
    EXPECT_FALSE(arr.Add(nullptr));
    // Adding a named field converts the array to an object, and the elements already there take
    // their positions as names.
    arr.AddField("x", "y");
    EXPECT_EQ(arr.type, Type::OBJECT);
    EXPECT_EQ(Keys(arr), (std::vector<std::string>{"0", "1", "x"}));

    JSONObject s(Type::STRING);
    EXPECT_EQ(s.Count(), -1);
    // Adding a child to a scalar turns it into an array holding just that child.
    s.Add(std::make_unique<JSONObject>(false));
    EXPECT_TRUE(s.IsArray());
    EXPECT_EQ(s.ToString(), "[false]");
}

TEST(JSONObject, PrintsScalarsAndEscapes) {
    struct PrintCase {
        std::unique_ptr<JSONObject> value;
        const char* printed;
    };
    PrintCase cases[] = {
        {std::make_unique<JSONObject>(), "null"},
        {std::make_unique<JSONObject>(int32_t{-5}), "-5"},
        {std::make_unique<JSONObject>(1.5f), "1.5"},
        {std::make_unique<JSONObject>(42.0f), "42.0"},
        {std::make_unique<JSONObject>(1e20f), "1.0e+20"},
        {std::make_unique<JSONObject>(0.1f), "0.1"},
        {std::make_unique<JSONObject>(std::nanf("")), "\"NaN\""},
        {JSONObject::CreateStringObject("say \"hi\"\\/\b\t\n\f\r\x0B\x7F"),
         R"("say \"hi\"\\/\b\t\n\f\r\u000B)"
         "\x7F\""},
        {JSONObject::CreateStringObject("日本"), R"("\u65E5\u672C")"},
        {JSONObject::CreateStringObject("\xF0\x9F\x98\x80"), R"("\uD83D\uDE00")"},
        {JSONObject::CreateStringObject("\xFF"
                                        "a"),
         R"("\uFFFDa")"},
        {JSONObject::CreateStringObject(""), "\"\""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(c.value->ToString(), c.printed);
    }
    // The content is not valid JSON on purpose: printing it unchanged shows that baked text is
    // neither quoted nor checked.
    JSONObject baked(Type::BAKED);
    baked.str = "{raw}";
    EXPECT_EQ(baked.ToString(), "{raw}");
    JSONObject longValue(Type::LONG);
    EXPECT_EQ(longValue.ToString(), "");
}

// The values include the largest float, the smallest normal one and a subnormal one, where lost
// digits would show first. 16777216 is a whole number and checks that the point is added.
TEST(JSONObject, PrintedFloatsReadBackAsTheSameFloat) {
    const float values[] = {0.0f,   -0.0f, 1.0f,       1e20f,      3.4028235e38f, 1.17549435e-38f,
                            1e-45f, 0.3f,  -123456.7f, 16777216.0f};
    for (float value : values) {
        JSONObject f(value);
        auto back = JSONObject::Create(f.ToString());
        ASSERT_TRUE(back) << f.ToString();
        // Without a point the text would come back as NUMBER or NULL_, which the comparison of f
        // alone might not reveal.
        EXPECT_EQ(back->type, Type::FLOAT_NUMBER) << f.ToString();
        // -0.0f equals 0.0f in this comparison, so the sign of zero is not covered.
        EXPECT_EQ(back->f, value) << f.ToString();
    }
}

TEST(JSONObject, PrettyLayoutAndDepthLimit) {
    auto v = JSONObject::Create(R"({"a":[1,2],"b":{}})");
    // Children are indented one tab deeper than their container, the closing bracket lines up with
    // the container, and the empty object stays on one line.
    EXPECT_EQ(v->Print(true), "{\n\t\"a\":[\n\t\t1,\n\t\t2\n\t],\n\t\"b\":{}\n}");
    // 101 nested arrays around a number: the innermost level (depth 101) is left out.
    std::string text(101, '[');
    text += "7";
    text += std::string(101, ']');
    // The reader accepts far deeper nesting than the printer writes, so the 7 is read here and
    // dropped only when printing.
    auto deep = JSONObject::Create(text);
    ASSERT_TRUE(deep);
    std::string expected(101, '[');
    expected += std::string(101, ']');
    EXPECT_EQ(deep->ToString(), expected);
}

TEST(JSONObject, RoundTripsRepliesAndTables) {
    const char* texts[] = {
        R"({"userName":"山田\"太郎\"","memo":"a\\b\nc\td","icon":"\uD83C\uDC04","n":-3,"f":0.125,"ok":false,"z":null})",
        R"({"mstUrlList":[{"urlType":100,"url":"http://h/x?a=1&b=2"},{"urlType":3000,"url":""}],"empty":[],"o":{}})",
        R"([[[1]],[{"k":[true,{"x":"]}\","}]}]])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto first = JSONObject::Create(text);
        ASSERT_TRUE(first);
        const std::string printed = first->ToString();
        auto second = JSONObject::Create(printed);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->ToString(), printed);
        // A clone must print the same text as the value it was copied from.
        EXPECT_EQ(first->Clone()->ToString(), printed);
    }
    auto reply = JSONObject::Create(texts[0]);
    EXPECT_EQ(reply->GetString("userName", ""), "山田\"太郎\"");
    EXPECT_EQ(reply->GetString("icon", ""), "\xF0\x9F\x80\x84");
    EXPECT_EQ(reply->ToString().find("\\uD83C\\uDC04") != std::string::npos, true);
    EXPECT_EQ(JSONObject::Create(reply->ToString())->GetString("memo", ""), "a\\b\nc\td");
}

TEST(JSONObject, TolerantScanKeepsWhatItCanRead) {
    // Names are taken as written; an unreadable scalar becomes NULL; unmatched closers end the scan.
    auto v = JSONObject::Create(R"({"a":1e5, "b":[1,2}, "c":3})");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->HasField("a"));
    // 1e5 has no point, so it is no number here, yet the field around it is kept.
    EXPECT_TRUE(v->GetField("a")->IsNull());
    EXPECT_EQ(v->keys[0], "a");
    auto junk = JSONObject::Create("[1]xyz");
    ASSERT_TRUE(junk);
    // Text after the closing bracket is ignored and does not fail the document.
    EXPECT_EQ(junk->Count(), 1);
}

TEST(JSONObject, ParsedDocumentTakesBuiltAndParsedValues) {
    // Values from elsewhere below a parsed tree, a value of the tree replaced and one list turned into an
    // object: all read back, and the tree ends without a leak or a value freed twice.
    auto doc = JSONObject::Create(R"({"a":{"x":1},"b":[1,2]})");
    ASSERT_TRUE(doc);
    // This plain pointer is used again after the document has gained and replaced other fields, so
    // changes to its siblings must leave the node where it is.
    JSONObject* b = doc->GetField("b");
    b->Add(std::make_unique<JSONObject>(int32_t{3}));
    doc->AddField("c", JSONObject::Create(R"({"y":"a text longer than a short string"})"));
    doc->SetField("a", "replaced");
    b->AddField("k", "v");
    EXPECT_EQ(
        doc->ToString(),
        R"({"b":{"0":1,"1":2,"2":3,"k":"v"},"c":{"y":"a text longer than a short string"},"a":"replaced"})");
    // A copy outlives the document it came from.
    auto kept = doc->GetField("c")->Clone();
    // The document goes before the copy is read, so a copy that still pointed into the document's
    // memory would fail here.
    doc.reset();
    EXPECT_EQ(kept->GetString("y", ""), "a text longer than a short string");
    // A copy must also accept new fields once its source is gone.
    kept->SetField("z", "built into a copy");
    EXPECT_EQ(kept->ToString(), R"({"y":"a text longer than a short string","z":"built into a copy"})");
}

TEST(JSONObject, RepeatedNamesAreStoredOncePerDocument) {
    auto list = JSONObject::Create(R"([{"superBoostPeriod":1},{"superBoostPeriod":2}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ((*list)[0]->keys[0], "superBoostPeriod");
    // Comparing addresses, not contents, proves that both objects share one stored name; equal
    // text alone would also pass with two copies.
    EXPECT_EQ((*list)[0]->keys[0].data(), (*list)[1]->keys[0].data());
}

}  // namespace
}  // namespace morvane
