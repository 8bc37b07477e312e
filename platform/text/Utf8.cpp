/*
 * Converts between UTF-8 bytes and code points, and builds the UTF-16 length, surrogate removal
 * and trimming on top. Those three walk the text with DecodeUtf8, which moves the position by at
 * least one byte on each call, so their loops end on ill-formed input too. InvalidCodePoint is
 * numerically above every real character, so callers test for it before they compare ranges.
 */
#include "platform/text/Utf8.h"

namespace platform {

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t length;
    char32_t value;
    char32_t minimum;
    // C0 and C1 could only start overlong two-byte forms, and 80 to BF are continuation bytes, so
    // none of them is accepted as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return InvalidCodePoint;
    }
    // pos is below text.size(), so the subtraction cannot wrap, and the check keeps the loop below
    // from reading past the end.
    if (text.size() - pos < length) {
        ++pos;
        return InvalidCodePoint;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        // Only the lead byte is skipped, so a character that starts inside the broken sequence is
        // still decoded.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return InvalidCodePoint;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that three
    // bytes require.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return InvalidCodePoint;
    }
    pos += length;
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        // Without the first test an ill-formed byte would count as two units, since
        // InvalidCodePoint is above 0x10000.
        units += (c != InvalidCodePoint && c >= 0x10000) ? 2 : 1;
    }
    return units;
}

namespace {

// A three-byte sequence ED A0..BF xx: a surrogate written as if it were a character.
bool IsEncodedSurrogate(std::string_view text, size_t pos) {
    return text.size() - pos >= 3 && static_cast<unsigned char>(text[pos]) == 0xED &&
           (static_cast<unsigned char>(text[pos + 1]) & 0xE0) == 0xA0 &&
           (static_cast<unsigned char>(text[pos + 2]) & 0xC0) == 0x80;
}

}  // namespace

std::string RemoveSurrogates(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        // This must come before decoding: DecodeUtf8 rejects an encoded surrogate byte by byte,
        // and the copy below would then keep those bytes.
        if (IsEncodedSurrogate(text, pos)) {
            pos += 3;
            continue;
        }
        const size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        if (c == InvalidCodePoint || c < 0x10000) out.append(text.substr(start, pos - start));
    }
    return out;
}

bool IsWhiteSpace(char32_t c) {
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D)) return true;
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string TrimWhiteSpace(std::string_view text) {
    // begin equal to the size means that no visible character has been found yet. For "  a b  "
    // begin becomes 2 and end stops at 5, which gives "a b"; for blank text end stays 0 and the
    // result is empty.
    size_t begin = text.size();
    size_t end = 0;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        if (c == InvalidCodePoint || !IsWhiteSpace(c)) {
            if (begin == text.size()) begin = start;
            end = pos;
        }
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

}  // namespace platform
