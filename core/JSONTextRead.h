#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane {

// The small readers of the JSON value's text, shared by the reader and the tests' reference reader (the
// character tests are inline: the reader calls them for every character).

inline bool IsWhitespace(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// The text without the white space at its ends.
inline std::string_view Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhitespace(text[begin])) ++begin;
    while (end > begin && IsWhitespace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Whether text, with its capitals made small, is the lower-case word.
inline bool EqualsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// A hexadecimal digit's value; -1 for any other character.
inline int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// How the JSON value reads a number's text: the whole text must be the number.
enum class NumberRead { OK, NOT_A_NUMBER, OUT_OF_RANGE };

// An optional sign and digits only.
NumberRead ReadInteger(std::string_view text, int64_t& value);
// Optional sign, digits, one point, digits (at least one digit in all), optional exponent; an underflow
// reads as the nearest float.
NumberRead ReadFloat(std::string_view text, float& value);

}  // namespace morvane
