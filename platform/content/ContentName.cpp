/*
 * Checks names and relative paths as plain text, without touching the file system; a path passes
 * when each part between slashes passes as a name.
 */
#include "platform/content/ContentName.h"

namespace platform {

bool IsSafeContentName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool IsSafeContentPath(std::string_view path) {
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        // A leading, doubled or trailing slash gives an empty part, which is refused: "a/" splits
        // into "a" and "".
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (!IsSafeContentName(part)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace platform
