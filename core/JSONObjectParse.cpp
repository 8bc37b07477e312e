#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/JSONObject.h"

// Reading JSON text into a value.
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

// The characters the container scan acts on (white space is skipped like any other character here).
constexpr auto kScanSpecial = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view("\\\":[]{},")) table[c] = true;
    return table;
}();

}  // namespace

struct JSONObject::ParseState {
    bool failed = false;
};

std::unique_ptr<JSONObject> JSONObject::Create(std::string_view text) {
    ParseState state;
    auto value = Parse(text, 0, state);
    if (state.failed) return nullptr;
    return value;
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
                value->n = FloatToLong(f);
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

}  // namespace morvane
