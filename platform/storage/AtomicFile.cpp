/*
 * Replaces files by filling a temporary file in the target's folder, syncing it and renaming it
 * over the target, and reads regular files up to a size limit. Both ways of writing take the
 * temporary name from the process id and one process-wide counter, and keep to the order create,
 * fill, set mode, fsync, close, rename, sync the folder. The cleanup reads the id back out of such
 * names to tell the leftovers of an ended process from a write under way, so the name format and
 * its parser must change together.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>

namespace platform {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the loop drops what was taken and goes on;
        // empty input succeeds without a call.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the data is already safe.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The process id in a temporary name ".<target>.<pid>-<n>.tmp", or none for any other name.
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 3 + suffix.size() || name[0] != '.' || !name.ends_with(suffix)) return std::nullopt;
    const std::string_view stem(name.data(), name.size() - suffix.size());
    const size_t dash = stem.rfind('-');
    // For ".b1.123-12.tmp" the stem is ".b1.123-12", the dash is at 7 and the dot before it at 3,
    // which gives "123". Searching from the end lets the target name hold dots and dashes of its
    // own.
    const size_t dot = stem.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) return std::nullopt;
    auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view pidText = stem.substr(dot + 1, dash - dot - 1);
    if (!digits(pidText) || !digits(stem.substr(dash + 1))) return std::nullopt;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    // An id too large for pid_t is refused, and so is 0, which kill would take as the caller's
    // whole process group.
    if (ec != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return std::nullopt;
    return pid;
}

bool ProcessRunning(pid_t pid) {
    // Signal 0 sends nothing and only checks that the process exists; EPERM means it exists but
    // may not be signalled.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + path.filename().string() + "." + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1)) + ".tmp";
    return path.parent_path() / name;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    if (path.filename().empty()) return false;
    const std::filesystem::path temporary = TemporaryPathFor(path);
    // O_EXCL refuses a name that is already taken; that file is not ours, so the early return
    // below leaves it alone.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // fchmod: the umask must not change the mode that was asked for.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed step; its own failure counts too.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool AtomicFile::WriteWith(const std::filesystem::path& path,
                           const std::function<bool(const std::filesystem::path& temporary)>& writer,
                           mode_t mode) {
    if (path.filename().empty()) return false;
    const std::filesystem::path temporary = TemporaryPathFor(path);
    // Created here, so the writer fills a file of ours and never one that a link put in its way.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    ::close(fd);
    bool ok = writer(temporary);
    // Opened anew by name, because the writer worked through the path and may have put a different
    // file there; the mode and the sync then apply to what gets renamed.
    fd = ok ? ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1;
    ok = fd >= 0 && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, uint64_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not block
    if (fd < 0) return std::nullopt;
    struct stat info;
    std::optional<std::string> content;
    // Checked on the open descriptor, so the file examined is the one read even if the path
    // changes meanwhile.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) <= maxBytes) {
        // From here on an empty file yields an empty string, not none.
        content.emplace();
        content->reserve(static_cast<size_t>(info.st_size));
        char buffer[65536];
        while (true) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            // A file that grows while it is read is held to the same limit.
            if (got < 0 || content->size() + static_cast<uint64_t>(got) > maxBytes) {
                content.reset();
                break;
            }
            if (got == 0) break;
            content->append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    return content;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& folder, bool recursive) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        // Does not follow links, so a link is neither entered nor deleted.
        const fs::file_status status = it->symlink_status(entryError);
        if (entryError) continue;
        if (fs::is_directory(status)) {
            if (recursive) removed += RemoveLeftovers(it->path(), true);
            continue;
        }
        if (!fs::is_regular_file(status)) continue;
        const auto owner = TemporaryOwner(it->path().filename().string());
        if (!owner || ProcessRunning(*owner)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace platform
