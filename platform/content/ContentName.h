#pragma once

#include <string_view>

namespace platform {

// Bundle, asset and file names that arrive from outside: only [A-Za-z0-9._-], not empty, not "." or
// "..", so a name can never reach outside the folder it is joined to.
bool IsSafeContentName(std::string_view name);

// A relative path of safe names joined by "/".
bool IsSafeContentPath(std::string_view path);

}  // namespace platform
