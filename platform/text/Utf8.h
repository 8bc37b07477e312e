#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Marks a byte that does not start a well-formed UTF-8 sequence (overlong forms, encoded surrogates
// and values above U+10FFFF included).
inline constexpr char32_t InvalidCodePoint = 0xFFFFFFFF;

// Decodes the character at pos and moves pos past it; an ill-formed byte yields InvalidCodePoint and
// moves pos by one byte. pos must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends the UTF-8 form of a code point (at most U+10FFFF, surrogates not allowed).
void AppendUtf8(std::string& out, char32_t codePoint);

// The length the text has as UTF-16: two units for a character outside the basic plane, one for every
// other character and for every ill-formed byte (which a decoder turns into U+FFFD).
size_t Utf16Length(std::string_view text);

// Drops every character that UTF-16 writes with surrogates (outside the basic plane, most emoji), and
// surrogates encoded on their own; other bytes stay as they are.
std::string RemoveSurrogates(std::string_view text);

// Whether the character counts as white space for trimming: the ASCII spaces and controls 9-13 and the
// Unicode space separators, line and paragraph separators (U+3000 included).
bool IsWhiteSpace(char32_t codePoint);

// The text without leading and trailing white space.
std::string TrimWhiteSpace(std::string_view text);

}  // namespace platform
