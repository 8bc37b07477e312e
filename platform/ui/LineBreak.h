#pragma once

namespace platform {

// The Japanese line-start and line-end rules: closing brackets and punctuation (、。）」ー… and the
// like) never begin a line, opening brackets never end one.
bool NoLineStart(char32_t codePoint);
bool NoLineEnd(char32_t codePoint);

}  // namespace platform
