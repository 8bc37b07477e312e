/*
 * Maps caller-given paths into one root folder and runs file operations only on those that stay
 * inside it. The member operations that take a path first go through Locate, which normalises the
 * text, checks it against the root in both spellings, resolves symbolic links and checks again.
 * Reads, writes, listings and folder creation then use the fully resolved path, while renames and
 * deletes use the lexical one, in which a final link is not resolved. Open has to create the root
 * before it can resolve it, and it clears leftovers before handing out the object.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/storage/AtomicFile.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The part of `path` below `base`, or none when path is neither base nor inside it. Both must be
// absolute and normal; a trailing separator is ignored.
std::optional<fs::path> RelativeWithin(const fs::path& path, const fs::path& base) {
    auto p = path.begin();
    // Whole components are compared, so "/x/data2" is not within "/x/data", while "/x/data/a/b"
    // gives "a/b" and the base itself gives an empty path.
    for (const fs::path& part : base) {
        if (part.empty()) continue;
        while (p != path.end() && p->empty()) ++p;
        if (p == path.end() || *p != part) return std::nullopt;
        ++p;
    }
    fs::path rest;
    for (; p != path.end(); ++p) {
        if (!p->empty()) rest /= *p;
    }
    return rest;
}

// mkdir of every missing folder on the way, each with mode 0700.
bool MakeFolders(const fs::path& path) {
    fs::path prefix;
    for (const fs::path& part : path) {
        if (part.empty()) continue;
        prefix /= part;
        // EEXIST also comes back when a file has the name; the next mkdir or the final
        // is_directory check then fails.
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<fs::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// Both forms of a resolved path: `lexical` names the entry itself (a final symbolic link stays a link),
// `real` has every link resolved.
struct Located {
    fs::path lexical;
    fs::path real;
};

std::optional<Located> Locate(const fs::path& root, const fs::path& givenRoot, std::string_view text) {
    // A NUL would cut the path short at the system call, after the checks below saw all of it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path normal = fs::path(text).lexically_normal();
    std::optional<fs::path> inside;
    if (normal.is_absolute()) {
        inside = RelativeWithin(normal, root);
        if (!inside) inside = RelativeWithin(normal, givenRoot);
    } else if (normal.empty() || *normal.begin() != "..") {
        // After normalising, any ".." that remains stands at the front, so the first component
        // decides: "a/../../b" becomes "../b" and is refused, while "a/.." becomes "." and means
        // the root.
        inside = normal == "." ? fs::path() : normal;
    }
    if (!inside) return std::nullopt;
    Located located{inside->empty() ? root : (root / *inside).lexically_normal(), {}};
    std::error_code ec;
    // Resolves links in the part that exists and keeps the rest, so a file still to be created can
    // be located. If "link" points outside, "link/new.txt" resolves outside too and the next check
    // refuses it.
    located.real = fs::weakly_canonical(located.lexical, ec);
    if (ec || !RelativeWithin(located.real, root)) return std::nullopt;
    return located;
}

// A pattern character: a code point, or an ill-formed byte kept apart from every code point.
std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        // Code points end at 0x10FFFF, so the high bit keeps raw bytes apart: a bad byte 0xFF
        // becomes 0x800000FF and equals only the same bad byte.
        out.push_back(c == InvalidCodePoint ? 0x80000000u | static_cast<unsigned char>(text[start]) : c);
    }
    return out;
}

}  // namespace

std::optional<fs::path> DataFolder::DefaultRoot() {
    if (const auto data = AbsoluteEnv("XDG_DATA_HOME")) return *data / "zep52";
    if (const auto home = AbsoluteEnv("HOME")) return *home / ".local" / "share" / "zep52";
    return std::nullopt;
}

std::optional<DataFolder> DataFolder::Open(const fs::path& root) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(root, ec).lexically_normal();
    if (ec || root.empty() || !MakeFolders(absolute)) return std::nullopt;
    // canonical needs an existing path, so it comes after MakeFolders. Both spellings are kept,
    // since an absolute path may be given in either.
    fs::path real = fs::canonical(absolute, ec);
    if (ec) return std::nullopt;
    AtomicFile::RemoveLeftovers(real, true);
    return DataFolder(std::move(real), absolute);
}

std::optional<fs::path> DataFolder::Resolve(std::string_view path) const {
    const auto located = Locate(root_, givenRoot_, path);
    if (!located) return std::nullopt;
    return located->real;
}

std::optional<std::string> DataFolder::ReadText(std::string_view path, uint64_t maxBytes) const {
    const auto full = Resolve(path);
    if (!full) return std::nullopt;
    return AtomicFile::Read(*full, maxBytes);
}

std::optional<std::vector<uint8_t>> DataFolder::ReadBytes(std::string_view path) const {
    const auto text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool DataFolder::WriteText(std::string_view path, std::string_view text, unsigned mode) const {
    // A path naming a folder ("a/") is not a file name.
    if (!fs::path(path).has_filename()) return false;
    const auto full = Resolve(path);
    // "." has a file name but resolves to the root; without the root check the temporary file
    // would be created in the root's parent, outside the folder.
    return full && *full != root_ && AtomicFile::Write(*full, text, static_cast<mode_t>(mode));
}

bool DataFolder::WriteBytes(std::string_view path, const std::vector<uint8_t>& bytes, unsigned mode) const {
    return WriteText(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
}

bool DataFolder::ExistsFile(std::string_view path) const {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

bool DataFolder::ExistsFolder(std::string_view path) const {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && fs::is_directory(*full, ec);
}

bool DataFolder::RenameFile(std::string_view from, std::string_view to) const {
    const auto source = Locate(root_, givenRoot_, from);
    const auto target = Locate(root_, givenRoot_, to);
    // The lexical paths below rename a link itself; a source that resolves to the root, by name or
    // through a link, is refused.
    if (!source || !target || source->real == root_ || !fs::path(to).has_filename()) return false;
    // RENAME_NOREPLACE: another file that appeared under the target name is never overwritten.
    return ::renameat2(AT_FDCWD, source->lexical.c_str(), AT_FDCWD, target->lexical.c_str(),
                       RENAME_NOREPLACE) == 0;
}

bool DataFolder::DeleteFile(std::string_view path) const {
    const auto located = Locate(root_, givenRoot_, path);
    if (!located) return false;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(located->lexical, ec);
    if (ec || !(fs::is_regular_file(status) || fs::is_symlink(status))) return false;
    // Only for regular files: on a link, permissions would change the file it points at. An error
    // here is overwritten by remove, which decides the result.
    if (fs::is_regular_file(status)) {
        fs::permissions(located->lexical, fs::perms::owner_write, fs::perm_options::add, ec);
    }
    return fs::remove(located->lexical, ec) && !ec;
}

bool DataFolder::CreateFolder(std::string_view path) const {
    const auto full = Resolve(path);
    return full && MakeFolders(*full);
}

bool DataFolder::DeleteFolder(std::string_view path) const {
    const auto located = Locate(root_, givenRoot_, path);
    if (!located || located->real == root_) return false;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(located->lexical, ec))) return false;
    fs::remove_all(located->lexical, ec);
    return !ec;
}

std::optional<std::vector<std::string>> DataFolder::ListFiles(std::string_view folder,
                                                              std::string_view pattern) const {
    const auto full = Resolve(folder);
    std::error_code ec;
    if (!full || !fs::is_directory(*full, ec)) return std::nullopt;
    // Cannot be none, as Resolve only returns paths inside the root. Names come from the resolved
    // folder: listing a link "inner" to "sub" gives paths that start with "sub/".
    const fs::path relative = *RelativeWithin(*full, root_);
    std::vector<std::string> files;
    for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const std::string name = it->path().filename().string();
        // MatchesPattern takes an empty pattern literally, matching just the empty name, so it is
        // replaced by "*" here.
        if (MatchesPattern(name, pattern.empty() ? "*" : pattern))
            files.push_back((relative / name).string());
    }
    // An error midway gives none rather than a partial list.
    if (ec) return std::nullopt;
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<uint64_t> DataFolder::FreeSpaceMiB() const {
    struct statvfs info;
    if (::statvfs(root_.c_str(), &info) != 0) return std::nullopt;
    // Widened before multiplying and divided last: 1000 blocks of 4096 bytes are 4096000 bytes, or
    // 3 MiB.
    return static_cast<uint64_t>(info.f_bavail) * info.f_frsize / 1048576;
}

bool DataFolder::MatchesPattern(std::string_view nameText, std::string_view patternText) {
    const std::vector<char32_t> name = Characters(nameText);
    const std::vector<char32_t> pattern = Characters(patternText);
    // Greedy matching that backs up to the last "*" on a mismatch.
    size_t n = 0, p = 0;
    size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // Lets the last star take one more character and retries the pattern after it. For
            // "abcbc" and "*bc" the first "bc" matches too early with text left over, so the star
            // grows from "a" to "ab" and then "abc", and the end matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

}  // namespace platform
