#include "core/JSONObject.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace morvane {

namespace {

bool IsWhitespace(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhitespace(text[begin])) ++begin;
    while (end > begin && IsWhitespace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool EqualsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// Float to integer truncating toward zero; out-of-range values stick to the nearest end.
int64_t TruncateToLong(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2233720368547758e18f) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHex4(std::string_view text, size_t at, uint32_t& value) {
    if (at + 4 > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < 4; ++i) {
        int h = HexValue(text[at + i]);
        if (h < 0) return false;
        value = value << 4 | static_cast<uint32_t>(h);
    }
    return true;
}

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

constexpr uint32_t kReplacement = 0xFFFD;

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
                        AppendUtf8(kReplacement, out);
                    }
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    AppendUtf8(kReplacement, out);
                } else {
                    AppendUtf8(unit, out);
                }
                break;
            }
            default:
                if ((e >= '0' && e <= '9') || (e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z')) return false;
                out += e;
                break;
        }
    }
    return true;
}

enum class NumberRead { OK, NOT_A_NUMBER, OUT_OF_RANGE };

NumberRead ReadInteger(std::string_view text, int64_t& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    size_t digits = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (digits == text.size()) return NumberRead::NOT_A_NUMBER;
    for (size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return NumberRead::NOT_A_NUMBER;
    }
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) return NumberRead::OUT_OF_RANGE;
    return (ec == std::errc() && ptr == text.data() + text.size()) ? NumberRead::OK
                                                                   : NumberRead::NOT_A_NUMBER;
}

// Optional sign, digits, one point, digits (at least one digit in all), optional exponent.
NumberRead ReadFloat(std::string_view text, float& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0 || !point) return NumberRead::NOT_A_NUMBER;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return NumberRead::NOT_A_NUMBER;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++expDigits;
        if (expDigits == 0 || i != text.size()) return NumberRead::NOT_A_NUMBER;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && ptr == end) return NumberRead::OK;
    if (ec != std::errc::result_out_of_range) return NumberRead::NOT_A_NUMBER;
    // Out of range is either an overflow (an error) or an underflow, which reads as the nearest float.
    double wide = 0;
    auto [wptr, wec] = std::from_chars(text.data(), end, wide);
    if (wec == std::errc() && std::fabs(wide) < 1.0) {
        value = static_cast<float>(wide);
        return NumberRead::OK;
    }
    if (wec == std::errc::result_out_of_range &&
        (text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos)) {
        value = text[0] == '-' ? -0.0f : 0.0f;
        return NumberRead::OK;
    }
    return NumberRead::OUT_OF_RANGE;
}

void AppendInt(int64_t value, std::string& out) {
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
}

// The shortest text that reads back to the same float, always with a point so that it reads back as
// a float. Values that are not finite print as the quoted words that read as numbers.
void AppendFloat(float value, std::string& out) {
    if (std::isnan(value)) {
        out += JSONObject::NaN;
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? JSONObject::INFINITY_ : JSONObject::NEGINFINITY;
        return;
    }
    char buf[48];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string_view text(buf, static_cast<size_t>(ptr - buf));
    if (text.find('.') != std::string_view::npos) {
        out += text;
        return;
    }
    size_t e = text.find('e');
    if (e == std::string_view::npos) {
        out += text;
        out += ".0";
    } else {
        out += text.substr(0, e);
        out += ".0";
        out += text.substr(e);
    }
}

// The characters the container scan acts on (white space is skipped like any other character here).
constexpr auto kScanSpecial = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view("\\\":[]{},")) table[c] = true;
    return table;
}();

void AppendTabs(int count, std::string& out) {
    out.append(static_cast<size_t>(count), '\t');
}

}  // namespace

struct JSONObject::ParseState {
    bool failed = false;
};

JSONObject::JSONObject(Type t) : type(t) {
    hasList_ = t == Type::OBJECT || t == Type::ARRAY;
}

JSONObject::JSONObject(bool value) : type(Type::BOOL), b(value) {}
JSONObject::JSONObject(int32_t value) : type(Type::NUMBER), n(value) {}
JSONObject::JSONObject(int64_t value) : type(Type::NUMBER), n(value) {}
JSONObject::JSONObject(float value) : type(Type::FLOAT_NUMBER), f(value) {}

std::unique_ptr<JSONObject> JSONObject::Create(std::string_view text) {
    ParseState state;
    auto value = Parse(text, 0, state);
    if (state.failed) return nullptr;
    return value;
}

std::unique_ptr<JSONObject> JSONObject::CreateStringObject(std::string_view text) {
    auto value = std::make_unique<JSONObject>(Type::STRING);
    value->str.assign(text);
    return value;
}

std::unique_ptr<JSONObject> JSONObject::Clone() const {
    auto copy = std::make_unique<JSONObject>();
    copy->type = type;
    copy->list.reserve(list.size());
    for (const auto& child : list) copy->list.push_back(child ? child->Clone() : nullptr);
    copy->keys = keys;
    copy->str = str;
    copy->n = n;
    copy->f = f;
    copy->b = b;
    copy->hasList_ = hasList_;
    return copy;
}

std::unique_ptr<JSONObject> JSONObject::Parse(std::string_view text, int level, ParseState& state) {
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
        if (text == INFINITY_ || text == NEGINFINITY) {
            const bool positive = text == INFINITY_;
            value->type = Type::NUMBER;
            value->n = positive ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
            value->f = positive ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
            return value;
        }
        if (text == NaN) {
            value->type = Type::NUMBER;
            return value;
        }
        // A lone double quote encloses nothing.
        if (text.size() == 1) return value;
        value->type = Type::STRING;
        if (!DecodeJsString(text.substr(1, text.size() - 2), value->str)) state.failed = true;
        return value;
    }
    if (first == '[' || first == '{') {
        if (level + 1 > MAX_PARSE_DEPTH) {
            state.failed = true;
            return value;
        }
        value->type = first == '[' ? Type::ARRAY : Type::OBJECT;
        value->hasList_ = true;
        value->ScanContainer(text, level + 1, state);
        return value;
    }
    if (text.find('.') != std::string_view::npos) {
        float f = 0;
        switch (ReadFloat(text, f)) {
            case NumberRead::OK:
                value->type = Type::FLOAT_NUMBER;
                value->f = f;
                value->n = TruncateToLong(f);
                break;
            case NumberRead::OUT_OF_RANGE:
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
void JSONObject::ScanContainer(std::string_view text, int level, ParseState& state) {
    const bool isObject = type == Type::OBJECT;
    const char* s = text.data();
    const size_t length = text.size();
    size_t offset = 0;
    size_t tokenStart = 1;
    std::string_view name;
    bool openQuote = false;
    bool inValue = false;
    int depth = 0;
    while (offset + 1 < length) {
        ++offset;
        if (openQuote) {
            // Jump to the closing quote, stepping over escaped characters.
            const char* quote = static_cast<const char*>(std::memchr(s + offset, '"', length - offset));
            if (!quote) break;
            const size_t span = static_cast<size_t>(quote - s) - offset;
            const char* slash = static_cast<const char*>(std::memchr(s + offset, '\\', span));
            if (slash) {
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
                    ++offset;
                    continue;
                case '"':
                    openQuote = true;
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
        if (!((c == ',' && depth == 0) || depth < 0)) continue;
        if (tokenStart < offset) {
            std::string_view piece = Trim(text.substr(tokenStart, offset - tokenStart));
            if (!piece.empty()) {
                auto child = Parse(piece, level, state);
                if (state.failed) return;
                if (isObject) keys.emplace_back(name);
                list.push_back(std::move(child));
            }
        }
        tokenStart = offset + 1;
        inValue = false;
    }
}

JSONObject* JSONObject::Add(std::unique_ptr<JSONObject> child) {
    if (!child) return nullptr;
    if (type != Type::ARRAY) {
        hasList_ = true;
        type = Type::ARRAY;
    }
    list.push_back(std::move(child));
    return list.back().get();
}

JSONObject* JSONObject::AddField(std::string_view name, std::unique_ptr<JSONObject> value) {
    if (!value) return nullptr;
    if (type != Type::OBJECT) {
        if (type == Type::ARRAY) {
            for (size_t i = 0; i < list.size(); ++i) keys.push_back(std::to_string(i));
        } else {
            hasList_ = true;
        }
        type = Type::OBJECT;
    }
    keys.emplace_back(name);
    list.push_back(std::move(value));
    return list.back().get();
}

JSONObject* JSONObject::AddField(std::string_view name, int32_t value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, int64_t value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, bool value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, float value) {
    return AddField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::AddField(std::string_view name, std::string_view value) {
    return AddField(name, CreateStringObject(value));
}

JSONObject* JSONObject::SetField(std::string_view name, std::unique_ptr<JSONObject> value) {
    const int key = FindKey(name);
    if (key >= 0) {
        if (JSONObject* old = GetField(name)) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == old) {
                    list.erase(it);
                    break;
                }
            }
        }
        keys.erase(keys.begin() + key);
    }
    return AddField(name, std::move(value));
}

JSONObject* JSONObject::SetField(std::string_view name, int32_t value) {
    return SetField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::SetField(std::string_view name, int64_t value) {
    return SetField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::SetField(std::string_view name, bool value) {
    return SetField(name, std::make_unique<JSONObject>(value));
}
JSONObject* JSONObject::SetField(std::string_view name, std::string_view value) {
    return SetField(name, CreateStringObject(value));
}

int JSONObject::FindKey(std::string_view name) const {
    if (type != Type::OBJECT) return -1;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == name) return static_cast<int>(i);
    }
    return -1;
}

JSONObject* JSONObject::GetField(std::string_view name) const {
    const int key = FindKey(name);
    if (key < 0 || static_cast<size_t>(key) >= list.size()) return nullptr;
    return list[static_cast<size_t>(key)].get();
}

JSONObject* JSONObject::operator[](int64_t index) const {
    if (!hasList_ || index < 0 || static_cast<uint64_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

int32_t JSONObject::GetInt(std::string_view name, int32_t defaultValue) const {
    const int key = FindKey(name);
    if (key < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    if (!v) return 0;
    if (v->type == Type::FLOAT_NUMBER) return TruncateToInt(v->f);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v->n)));
}

int64_t JSONObject::GetLong(std::string_view name, int64_t defaultValue) const {
    if (FindKey(name) < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    if (!v) return 0;
    return v->type == Type::FLOAT_NUMBER ? TruncateToLong(v->f) : v->n;
}

float JSONObject::GetFloat(std::string_view name, float defaultValue) const {
    if (FindKey(name) < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    if (!v) return 0;
    return v->type == Type::FLOAT_NUMBER ? v->f : static_cast<float>(v->n);
}

bool JSONObject::GetBool(std::string_view name, bool defaultValue) const {
    if (FindKey(name) < 0) return defaultValue;
    const JSONObject* v = GetField(name);
    return v && v->type == Type::BOOL && v->b;
}

std::string JSONObject::GetString(std::string_view name, std::string_view defaultValue) const {
    if (FindKey(name) < 0) return std::string(defaultValue);
    const JSONObject* v = GetField(name);
    if (!v || v->type != Type::STRING) return std::string();
    return v->str;
}

std::string JSONObject::Print(bool pretty) const {
    std::string out;
    Stringify(0, out, pretty);
    return out;
}

void JSONObject::Stringify(int depth, std::string& out, bool pretty) const {
    if (depth > MAX_DEPTH) return;  // "reached max depth!": deeper levels are left out
    switch (type) {
        case Type::NULL_:
            out += "null";
            return;
        case Type::STRING:
            out += '"';
            EncodeJsString(str, out);
            out += '"';
            return;
        case Type::NUMBER:
            AppendInt(n, out);
            return;
        case Type::FLOAT_NUMBER:
            AppendFloat(f, out);
            return;
        case Type::BOOL:
            out += b ? "true" : "false";
            return;
        case Type::BAKED:
            out += str;
            return;
        case Type::LONG:
            return;
        case Type::OBJECT:
        case Type::ARRAY:
            break;
    }
    const bool isObject = type == Type::OBJECT;
    out += isObject ? '{' : '[';
    if (!list.empty()) {
        if (pretty) out += '\n';
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            if (pretty) AppendTabs(depth + 1, out);
            if (isObject) {
                out += '"';
                if (i < keys.size()) out += keys[i];
                out += "\":";
            }
            list[i]->Stringify(depth + 1, out, pretty);
            out += ',';
            if (pretty) out += '\n';
        }
        out.resize(out.size() - (pretty ? 2 : 1));
        if (pretty) {
            out += '\n';
            AppendTabs(depth, out);
        }
    }
    out += isObject ? '}' : ']';
}

void JSONObject::EncodeJsString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto appendUnit = [&out](uint32_t unit) {
        char buf[6] = {'\\',
                       'u',
                       kHex[unit >> 12 & 0xF],
                       kHex[unit >> 8 & 0xF],
                       kHex[unit >> 4 & 0xF],
                       kHex[unit & 0xF]};
        out.append(buf, 6);
    };
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t length = text.size();
    size_t i = 0;
    while (i < length) {
        size_t run = i;
        while (run < length && s[run] >= 0x20 && s[run] <= 0x7F && s[run] != '"' && s[run] != '\\') ++run;
        if (run > i) {
            out.append(text.data() + i, run - i);
            i = run;
            if (i >= length) break;
        }
        const unsigned char c = s[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x80) {
            appendUnit(c);
            ++i;
            continue;
        }
        // A UTF-8 sequence; a malformed one prints as the replacement character, one byte at a time.
        uint32_t cp = kReplacement;
        size_t size = 1;
        if (c >= 0xC2 && c <= 0xDF && i + 1 < length && (s[i + 1] & 0xC0) == 0x80) {
            cp = (c & 0x1Fu) << 6 | (s[i + 1] & 0x3Fu);
            size = 2;
        } else if (c >= 0xE0 && c <= 0xEF && i + 2 < length && (s[i + 1] & 0xC0) == 0x80 &&
                   (s[i + 2] & 0xC0) == 0x80) {
            uint32_t v = (c & 0x0Fu) << 12 | (s[i + 1] & 0x3Fu) << 6 | (s[i + 2] & 0x3Fu);
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                size = 3;
            }
        } else if (c >= 0xF0 && c <= 0xF4 && i + 3 < length && (s[i + 1] & 0xC0) == 0x80 &&
                   (s[i + 2] & 0xC0) == 0x80 && (s[i + 3] & 0xC0) == 0x80) {
            uint32_t v =
                (c & 0x07u) << 18 | (s[i + 1] & 0x3Fu) << 12 | (s[i + 2] & 0x3Fu) << 6 | (s[i + 3] & 0x3Fu);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                cp = v;
                size = 4;
            }
        }
        i += size;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            appendUnit(0xD800 + (cp >> 10));
            appendUnit(0xDC00 + (cp & 0x3FF));
        } else {
            appendUnit(cp);
        }
    }
}

}  // namespace morvane
