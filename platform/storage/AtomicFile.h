#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and replacing writes. A write goes to a temporary file beside the target, is flushed
// and synced, and is then renamed over the target, so a reader (or the next start after a crash) sees
// either the old content or the new, never a mix. These work on any path; confinement to the data
// folder is DataFolder's job.
class AtomicFile {
public:
    // Replaces the file with the bytes; the new file gets exactly `mode`. The folder must exist. On
    // failure the target is left as it was and no temporary file stays behind.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0600);
    // The bytes of a regular file; none when it is missing, not a regular file, or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // The name of the temporary file a write uses: hidden, beside the target, unique to the process and
    // the write, ending in ".tmp".
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

}  // namespace platform
