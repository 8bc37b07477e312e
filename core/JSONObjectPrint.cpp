/*
 * Serialises a value tree by appending to one output string. Print starts Stringify at depth 0;
 * scalars are written directly, and a container calls Stringify on its children with depth + 1.
 * String values pass through EncodeJsString, which emits plain ASCII, while keys are copied
 * exactly as stored and so must already be in escaped form. The number helpers use std::to_chars,
 * so the text does not change with the locale.
 */
#include <charconv>
#include <cmath>

#include "core/JSONObject.h"
#include "platform/storage/JsonEscape.h"

// Writing a value as JSON text.
namespace morvane {

namespace {

void AppendInt(int64_t value, std::string& out) {
    // The longest int64_t text, -9223372036854775808, has 20 characters, so the conversion always
    // fits and ec needs no check.
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
}

// The shortest text that reads back to the same float, always with a point so that it reads back as
// a float. Values that are not finite print as the quoted words that read as numbers.
void AppendFloat(float value, std::string& out) {
    // NaN is tested first because the sign test below means nothing for it. The constants carry
    // their own quotes.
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
    // A whole number still needs its point: 42 becomes 42.0, and 1e+20 becomes 1.0e+20 with the
    // point placed before the exponent. ReadFloat refuses text without a point.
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

void AppendTabs(int count, std::string& out) {
    out.append(static_cast<size_t>(count), '\t');
}

}  // namespace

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
        // Baked text is copied without escaping, so str must already hold valid JSON.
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
    // An empty container skips the line breaks and stays {} or [] even in pretty mode.
    if (!list.empty()) {
        if (pretty) out += '\n';
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            if (pretty) AppendTabs(depth + 1, out);
            if (isObject) {
                out += '"';
                // Keys pair with children by index; a child without a key gets an empty name.
                if (i < keys.size()) out += keys[i];
                out += "\":";
            }
            list[i]->Stringify(depth + 1, out, pretty);
            out += ',';
            if (pretty) out += '\n';
        }
        // Each child written left a comma, plus a newline when pretty; the last such separator is
        // cut here.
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
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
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
        if (const std::string_view escape = platform::EscapeShort(static_cast<char>(c)); !escape.empty()) {
            out += escape;
            ++i;
            continue;
        }
        if (c < 0x80) {
            appendUnit(c);
            ++i;
            continue;
        }
        // A UTF-8 sequence; a malformed one prints as the replacement character, one byte at a time.
        uint32_t cp = REPLACEMENT;
        size_t size = 1;
        // Lead bytes C0 and C1 are excluded because they could only encode values below 0x80 in
        // overlong form.
        if (c >= 0xC2 && c <= 0xDF && i + 1 < length && (s[i + 1] & 0xC0) == 0x80) {
            cp = (c & 0x1Fu) << 6 | (s[i + 1] & 0x3Fu);
            size = 2;
        } else if (c >= 0xE0 && c <= 0xEF && i + 2 < length && (s[i + 1] & 0xC0) == 0x80 &&
                   (s[i + 2] & 0xC0) == 0x80) {
            uint32_t v = (c & 0x0Fu) << 12 | (s[i + 1] & 0x3Fu) << 6 | (s[i + 2] & 0x3Fu);
            // Overlong forms and encoded surrogates keep size 1, so ED A0 80 prints as three
            // replacement characters.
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
            // Above U+FFFF a surrogate pair is needed: 0x1F600 - 0x10000 = 0xF600, whose upper
            // bits give D83D and lower ten bits DE00.
            cp -= 0x10000;
            appendUnit(0xD800 + (cp >> 10));
            appendUnit(0xDC00 + (cp & 0x3FF));
        } else {
            appendUnit(cp);
        }
    }
}

}  // namespace morvane
