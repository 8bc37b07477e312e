#pragma once

#include <string_view>

// The JSON short escapes, one table for every JSON reader and writer of the client.
namespace platform {

// The character that a backslash and this letter stand for, or 0 when the letter is not a short escape
// ('u', which takes four hex digits, included).
constexpr char UnescapeShort(char letter) {
    switch (letter) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '/':
            return '/';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
    }
}

// The short escape that prints a character, or nothing when it has none (the solidus prints as itself).
constexpr std::string_view EscapeShort(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return {};
    }
}

}  // namespace platform
