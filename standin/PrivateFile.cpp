/*
 * Writes a secret file by filling a temporary one and renaming it over the path, and reads one
 * back under a size limit. Until the rename the old content stays in place, so the steps before it
 * can fail without harming it.
 */
#include "standin/PrivateFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {
namespace {

// write may take only part of the text or be interrupted by a signal, so it resumes at `done`.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string WritePrivateFile(const std::string& path, const std::string& text) {
    struct stat st;
    // lstat looks at the link itself, where stat would report its target.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return path + " is a symbolic link; not following it";
        if (!S_ISREG(st.st_mode)) return path + " is not a plain file";
    } else if (errno != ENOENT) {
        return path + ": " + ::strerror(errno);
    }
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp creates the file exclusively with mode 0600.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return "cannot create a file beside " + path + ": " + ::strerror(errno);
    // Syncing before the rename keeps a crash from leaving the new name on unwritten data.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failure.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return {};
    const std::string error = "cannot write " + path + ": " + ::strerror(errno);
    ::unlink(temp.c_str());
    return error;
}

std::optional<std::string> ReadPrivateFile(const std::string& path, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= maxBytes) {
        text.emplace();
        char buffer[4096];
        ssize_t n = 0;
        // Checks the size again, as the file may grow after fstat.
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && text->size() <= maxBytes)
            text->append(buffer, n);
        if (n < 0 || text->size() > maxBytes) text.reset();
    }
    ::close(fd);
    return text;
}

}  // namespace standin
