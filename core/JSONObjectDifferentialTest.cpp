// The parser as it was before the one-pass scan, kept as the reference that the scan must agree with
// on every text: the same values, names, kinds and failures.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/JSONObject.h"
#include "core/JSONObjectSamples.h"
#include "core/JSONTextRead.h"
#include "platform/runtime/Random.h"

namespace morvane {
namespace {

using Type = JSONObject::Type;

// --- the reference: each container's text is split at its top-level commas, each piece parsed anew ---

bool ReadHex4(std::string_view text, size_t at, uint32_t& value) {
    // Checked first because the view may end inside the escape. On false, value may hold a partial
    // result, so callers use it only on true.
    if (at + 4 > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < 4; ++i) {
        int h = HexValue(text[at + i]);
        if (h < 0) return false;
        value = value << 4 | static_cast<uint32_t>(h);
    }
    return true;
}

// The lead byte's marker tells the length, and each later byte carries six bits behind 0x80:
// U+00E9 becomes C3 A9, U+65E5 becomes E6 97 A5. The callers replace surrogate halves beforehand,
// so the three-byte branch has no test for them.
void AppendUtf8(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the escapes of a quoted text's inside. False for an escape that cannot be decoded.
bool DecodeJsString(std::string_view text, std::string& out) {
    size_t slash = text.find('\\');
    if (slash == std::string_view::npos) {
        out.assign(text);
        return true;
    }
    out.reserve(text.size());
    out.assign(text.substr(0, slash));
    size_t i = slash;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\\') {
            size_t next = text.find('\\', i);
            if (next == std::string_view::npos) next = text.size();
            out.append(text.substr(i, next - i));
            i = next;
            continue;
        }
        // A backslash as the last character has nothing to escape, so a quoted text such as "ends
        // in \" fails.
        if (i + 1 >= text.size()) return false;
        char e = text[i + 1];
        i += 2;
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t unit;
                if (!ReadHex4(text, i, unit)) return false;
                i += 4;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    uint32_t low;
                    if (i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'u' &&
                        ReadHex4(text, i + 2, low) && low >= 0xDC00 && low <= 0xDFFF) {
                        i += 6;
                        AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
                    } else {
                        AppendUtf8(JSONObject::REPLACEMENT, out);
                    }
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    AppendUtf8(JSONObject::REPLACEMENT, out);
                } else {
                    AppendUtf8(unit, out);
                }
                break;
            }
            default:
                // Punctuation and bytes above ASCII stand for themselves after a backslash, so \#
                // gives #. Letters and digits without a meaning of their own fail, as \q does.
                if ((e >= '0' && e <= '9') || (e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z')) return false;
                out += e;
                break;
        }
    }
    return true;
}

// The member function of this name is private, so the test carries its own. The results must match
// what the parser stores, since Describe prints n.
int64_t FloatToLong(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2233720368547758e18f) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// The characters the container scan acts on (white space is skipped like any other character here).
constexpr auto kScanSpecial = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view("\\\":[]{},")) table[c] = true;
    return table;
}();

// One object is passed through the whole recursion, so a failure at any depth reaches
// ReferenceParse, which then drops the tree.
struct ParseState {
    bool failed = false;
};

void ScanContainer(JSONObject& container, std::string_view text, int level, ParseState& state);

// Decides the kind from the trimmed text in a fixed order: words, quoted texts, containers, then
// numbers. A text that fits none of them stays NULL, which is not a failure. level counts the
// containers around the text.
std::unique_ptr<JSONObject> Parse(std::string_view text, int level, ParseState& state) {
    auto value = std::make_unique<JSONObject>();
    text = Trim(text);
    if (text.empty()) return value;
    const char first = text[0];
    if (text.size() <= 5) {
        if (EqualsLower(text, "true") || EqualsLower(text, "false")) {
            value->type = Type::BOOL;
            value->b = text.size() == 4;
            return value;
        }
        if (EqualsLower(text, "null")) return value;
    }
    if (first == '"') {
        // The comparison takes in the quotes and the letter case, so "nan" is an ordinary STRING.
        // It has to come before the STRING branch, which would otherwise take these words.
        if (text == JSONObject::INFINITY_ || text == JSONObject::NEGINFINITY) {
            const bool positive = text == JSONObject::INFINITY_;
            value->type = Type::NUMBER;
            value->n = positive ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
            // The type is NUMBER, so GetFloat converts n, about 9.22e18, and does not return this
            // f; the comparison still sees it.
            value->f = positive ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
            return value;
        }
        if (text == JSONObject::NaN) {
            value->type = Type::NUMBER;
            return value;
        }
        // A lone double quote encloses nothing.
        if (text.size() == 1) return value;
        value->type = Type::STRING;
        std::string decoded;
        if (!DecodeJsString(text.substr(1, text.size() - 2), decoded)) state.failed = true;
        value->str = decoded;
        return value;
    }
    if (first == '[' || first == '{') {
        // The outermost container is level 1, so 512 nested ones pass and the 513th fails. Testing
        // before the scan also bounds the recursion.
        if (level + 1 > JSONObject::MAX_PARSE_DEPTH) {
            state.failed = true;
            return value;
        }
        value = std::make_unique<JSONObject>(first == '[' ? Type::ARRAY : Type::OBJECT);
        ScanContainer(*value, text, level + 1, state);
        return value;
    }
    // The point alone selects the float reader: 1.0e5 becomes a FLOAT_NUMBER, whereas 1e5 goes to
    // ReadInteger, which takes digits only, and stays NULL.
    if (text.find('.') != std::string_view::npos) {
        float f = 0;
        switch (ReadFloat(text, f)) {
            case NumberRead::OK:
                value->type = Type::FLOAT_NUMBER;
                value->f = f;
                // Both number fields are filled, with the fraction cut off: -2.7 gives n = -2.
                value->n = FloatToLong(f);
                break;
            case NumberRead::OUT_OF_RANGE:
                // 3.5e39 lies above the largest float, about 3.4e38, and fails the whole text,
                // unlike 1.2.3, which merely stays NULL.
                state.failed = true;
                break;
            case NumberRead::NOT_A_NUMBER:
                break;  // stays NULL
        }
        return value;
    }
    int64_t n = 0;
    switch (ReadInteger(text, n)) {
        case NumberRead::OK:
            value->type = Type::NUMBER;
            value->n = n;
            value->f = static_cast<float>(n);
            break;
        case NumberRead::OUT_OF_RANGE:
            state.failed = true;
            break;
        case NumberRead::NOT_A_NUMBER:
            break;  // stays NULL
    }
    return value;
}

// Splits the container's text at its top-level commas (and at its closing bracket) and parses each
// piece. Brackets are only counted, not matched; inside quotes only quotes and backslashes matter.
void ScanContainer(JSONObject& container, std::string_view text, int level, ParseState& state) {
    const bool isObject = container.type == Type::OBJECT;
    const char* s = text.data();
    const size_t length = text.size();
    size_t offset = 0;
    size_t tokenStart = 1;
    std::string_view name;
    bool openQuote = false;
    bool inValue = false;
    // Counts the brackets open inside this container; its own closing bracket takes it to -1.
    int depth = 0;
    // The step comes at the top, so every continue moves on. A piece is added only at a comma or
    // once the container has closed, so [1,2 keeps just the 1.
    while (offset + 1 < length) {
        ++offset;
        if (openQuote) {
            // Jump to the closing quote, stepping over escaped characters.
            const char* quote = static_cast<const char*>(std::memchr(s + offset, '"', length - offset));
            if (!quote) break;
            const size_t span = static_cast<size_t>(quote - s) - offset;
            const char* slash = static_cast<const char*>(std::memchr(s + offset, '\\', span));
            if (slash) {
                // offset lands on the escaped character and the step at the top passes it, so \"
                // does not close the text.
                offset = static_cast<size_t>(slash - s) + 1;
                continue;
            }
            offset = static_cast<size_t>(quote - s);
            openQuote = false;
            if (depth == 0 && isObject && !inValue)
                name = text.substr(tokenStart + 1, offset - tokenStart - 1);
        } else {
            // Characters without a meaning to the scan are passed over at once, unless a closing bracket
            // has already ended the container (then every character after it counts).
            if (depth >= 0) {
                while (offset + 1 < length && !kScanSpecial[static_cast<unsigned char>(s[offset])]) ++offset;
            }
            switch (s[offset]) {
                case ' ':
                case '\r':
                case '\n':
                case '\t':
                    continue;
                case '\\':
                    // The character after the backslash is passed over too, so in [\[1]] the
                    // second opening bracket is not counted.
                    ++offset;
                    continue;
                case '"':
                    openQuote = true;
                    // In an object a quote restarts the piece and drops what stood before it:
                    // {"a": x "b"} gives a the text b. In an array the piece keeps its start.
                    if (depth == 0 && isObject) tokenStart = offset;
                    continue;
                case ':':
                    if (depth == 0 && isObject) {
                        tokenStart = offset + 1;
                        inValue = true;
                    }
                    break;
                case '[':
                case '{':
                    ++depth;
                    break;
                case ']':
                case '}':
                    --depth;
                    break;
                default:
                    break;
            }
        }
        const char c = s[offset];
        // Once depth is negative, any character that gets here ends a piece. In [1][2] the second
        // [ brings depth back to 0 and the last ] cuts the piece "[2", which has no end of its own
        // and reads as an empty ARRAY, so the result is [1, []].
        if (!((c == ',' && depth == 0) || depth < 0)) continue;
        if (tokenStart < offset) {
            std::string_view piece = Trim(text.substr(tokenStart, offset - tokenStart));
            // Empty pieces add no child: [ , 1,, ] has one.
            if (!piece.empty()) {
                auto child = Parse(piece, level, state);
                if (state.failed) return;
                if (isObject) {
                    // name is not cleared after a member, so a piece without a name takes the last
                    // one: {"a":1, 2} gives two members named a. With no name seen yet, as in {1},
                    // it is empty.
                    container.AddField(name, std::move(child));
                } else {
                    container.Add(std::move(child));
                }
            }
        }
        tokenStart = offset + 1;
        inValue = false;
    }
}

std::unique_ptr<JSONObject> ReferenceParse(std::string_view text) {
    ParseState state;
    auto value = Parse(text, 0, state);
    if (state.failed) return nullptr;
    return value;
}

// --- the comparison ---

// Every field a reader can see, children and names included, in one line.
void Describe(const JSONObject* value, std::string& out) {
    // A mark of its own keeps a failed parse apart from a NULL value.
    if (!value) {
        out += '~';
        return;
    }
    uint32_t bits = 0;
    // The float is compared by its bits, so 0.0 and -0.0 differ and a rounding difference in the
    // last place shows.
    std::memcpy(&bits, &value->f, sizeof bits);
    // Lengths come before the texts, so a text that contains quotes or braces cannot pass for
    // structure.
    out += std::to_string(static_cast<int>(value->type)) + '/' + std::to_string(value->Count()) + '/' +
           std::to_string(value->n) + '/' + std::to_string(bits) + '/' + (value->b ? '1' : '0') + '/' +
           std::to_string(value->str.size()) + '\'' + std::string(value->str) + '\'';
    if (value->Count() < 0) return;
    out += '{' + std::to_string(value->keys.size());
    for (size_t i = 0; i < value->list.size(); ++i) {
        out += ' ';
        if (i < value->keys.size())
            out += std::to_string(value->keys[i].size()) + '\'' + std::string(value->keys[i]);
        out += '=';
        Describe(value->list[i].get(), out);
    }
    out += '}';
}

std::string Describe(const std::unique_ptr<JSONObject>& value) {
    std::string out;
    Describe(value.get(), out);
    return out;
}

void ExpectSameAsReference(std::string_view text) {
    const std::string expected = Describe(ReferenceParse(text));
    const std::string actual = Describe(JSONObject::Create(text));
    if (actual != expected) {
        // The failure is recorded and the test goes on, so one run can report several texts. Each
        // part is cut to 400 characters because some texts are far longer.
        ADD_FAILURE() << "text: " << text.substr(0, 400) << "\nreference: " << expected.substr(0, 400)
                      << "\nscan:      " << actual.substr(0, 400);
    }
}

std::string ReadFile(const char* path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text,
    // which the size check in the corpus test catches.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts of the value's own tests and the shapes the client reads, well formed or not.
std::vector<std::string> Corpus() {
    std::vector<std::string> texts = {
        " TRUE ",
        "fAlSe",
        "Null",
        "",
        " \t\r\n ",
        "1.5",
        "-2.7",
        "42",
        "+7",
        "-9223372036854775808",
        "9223372036854775808",
        "1e5",
        "1.0e5",
        "2.5E-1",
        "1.0e-60",
        "3.5e39",
        "abc",
        "1.2.3",
        "\"NaN\"",
        "\"INFINITY\"",
        "\"NEGINFINITY\"",
        "\"nan\"",
        "\"\"",
        "\"",
        R"("a\"b\\c\/d\n\t\r\b\f")",
        R"("\u65e5\u672C")",
        R"("\uD83D\uDE00")",
        R"("\uD83D!")",
        R"("\#\'")",
        "\"日本語\"",
        R"("bad \q escape")",
        R"(["\u12G4"])",
        R"("ends in \")",
        R"([1, -9223372036854775809])",
        R"({"a": 3.5e39})",
        R"( { "a" : 1 , "b":[true, "x,y", {"c":null}, [] ,{}], "s":"q\"}", "a":2.5 } )",
        "[]",
        "[ , 1,, ]",
        R"({"nul":null,"num":7,"fl":1.9,"neg":-1.9,"big":4294967297,"s":"t","yes":true,"arr":[1]})",
        R"({"userName":"山田\"太郎\"","memo":"a\\b\nc\td","icon":"\uD83C\uDC04","n":-3,"f":0.125,"ok":false,"z":null})",
        R"({"mstUrlList":[{"urlType":100,"url":"http://h/x?a=1&b=2"},{"urlType":3000,"url":""}],"empty":[],"o":{}})",
        R"([[[1]],[{"k":[true,{"x":"]}\","}]}]])",
        R"({"a":1e5, "b":[1,2}, "c":3})",
        "[1]xyz",
        "[1][2]",
        "[1][2,3]",
        R"([1]"abc")",
        R"([[1] "x", 2])",
        R"(["a" [1,2], 3])",
        R"({"a": x "b"})",
        R"({"a":1, 2})",
        "{1}",
        "[1,2",
        R"([1]\x y)",
        "[]]][[1]",
        R"({"a":[1] "b":2, "c"})",
        R"({"a" "b":1})",
        R"([{"a":1}}, 2])",
        "[\\[1]]",
        R"({"k\"ey":1,"k\u0041":2})",
        R"(["\uD83D\u"])",
        R"(["\u12"])",
        "[\xA4\xA4\\\x9D]",
        "{\"a\":\"b\" ,\n\t\"c\" : [ \"d\" ] }",
    };
    // 513 is one level past MAX_PARSE_DEPTH, so the closed text must fail; the one of 512 below
    // sits on the limit and must parse.
    std::string deep(513, '[');
    texts.push_back(deep + std::string(513, ']'));
    // Nothing closes here, so the reference cuts no piece and never goes deeper: the result is an
    // empty ARRAY, not a depth failure.
    texts.push_back(deep);
    texts.push_back(std::string(512, '[') + std::string(512, ']'));
    texts.push_back(std::string(600, '{') + "\"a\":1" + std::string(600, '}'));
    // The corpus test looks for the fixture third from the end, so new texts belong above this
    // line.
    texts.push_back(ReadFile(ZEP52_WORLD_FIXTURE));
    texts.push_back(JSONObjectSamples::MasterTable(64 * 1024));
    texts.push_back(JSONObjectSamples::NestedReply(64 * 1024, 500));
    return texts;
}

TEST(JSONObjectDifferential, MatchesTheReferenceOnTheCorpus) {
    const auto corpus = Corpus();
    ASSERT_GT(corpus[corpus.size() - 3].size(), 1000u);  // the fixture was found
    for (const auto& text : corpus) ExpectSameAsReference(text);
}

// Pieces that steer the scan into every state: brackets, separators, quotes, escapes, scalars, junk.
constexpr const char* kFragments[] = {
    "[",
    "]",
    "{",
    "}",
    ",",
    ":",
    "\"",
    "\\",
    " ",
    "\n",
    "1",
    "-2",
    "3.5",
    "1e5",
    "true",
    "NULL",
    "null",
    "\"a\"",
    "\"k\":",
    "\"\\u00e9\"",
    "\"\\uD83D\"",
    "\\u",
    "\"NaN\"",
    "\"INFINITY\"",
    "x",
    "9223372036854775808",
    "\\\"",
    "\"\\q\"",
    "{\"a\":[1,2]}",
    "[[]]",
    "\"]}\"",
    "''",
    "\t",
    "0.1",
    "-0.0",
    "12.345",
    "9999.999",
    "1.0000001",
    "0.3",
    "-7.",
    ".5",
    "00.50",
};

std::string RandomText(platform::Random& random) {
    std::string text;
    // Range leaves out its upper end, which makes this 1 to 39 pieces and keeps the index below
    // inside the array.
    const int pieces = random.Range(1, 40);
    for (int i = 0; i < pieces; ++i)
        text += kFragments[random.Range(0, static_cast<int>(std::size(kFragments)))];
    return text;
}

// One to four edits of a text: a character dropped, replaced or doubled, a fragment put in, a span cut.
std::string Mutate(std::string text, platform::Random& random) {
    const int edits = random.Range(1, 5);
    // An erase may empty the text, and then there is no position left to draw.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(text.size())));
        switch (random.Range(0, 5)) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                // The literal has 12 characters, so the bound must change along with it.
                text[at] = "[]{},:\"\\ x1."[random.Range(0, 12)];
                break;
            case 2:
                text.insert(at, 1, text[at]);
                break;
            case 3:
                text.insert(at, kFragments[random.Range(0, static_cast<int>(std::size(kFragments)))]);
                break;
            default:
                // erase stops at the end of the text, so the drawn span may reach past it.
                text.erase(at, static_cast<size_t>(random.Range(1, 40)));
                break;
        }
    }
    return text;
}

TEST(JSONObjectDifferential, MatchesTheReferenceOnRandomAndMutatedTexts) {
    platform::Random random(20);
    for (int i = 0; i < 20000; ++i) ExpectSameAsReference(RandomText(random));
    auto corpus = Corpus();
    // The large texts are cut to a few kilobytes so that many edits of them fit in the run.
    for (auto& text : corpus) text.resize(std::min<size_t>(text.size(), 4096));
    for (int i = 0; i < 20000; ++i) {
        const auto& base = corpus[static_cast<size_t>(random.Range(0, static_cast<int>(corpus.size())))];
        ExpectSameAsReference(Mutate(base, random));
        // HasFailure also sees failures from the first loop, so after one of those this loop ends
        // with its first text.
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace morvane
