#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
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
    // The same for a writer that can only write a named file (a picture encoder): it writes the
    // temporary path given to it, which is then synced and renamed over the target.
    static bool WriteWith(const std::filesystem::path& path,
                          const std::function<bool(const std::filesystem::path& temporary)>& writer,
                          mode_t mode = 0600);
    // The bytes of a regular file; none when it is missing, not a regular file, unreadable, or larger
    // than maxBytes (refused before anything is read, so a huge or sparse file costs nothing).
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           uint64_t maxBytes = std::numeric_limits<uint64_t>::max());
    // Deletes the temporary files that writes interrupted by a crash left in the folder and, when
    // `recursive`, in its subfolders (links are not followed). Files of a process still running are
    // kept: that write may be under way. Returns how many were deleted.
    static int RemoveLeftovers(const std::filesystem::path& folder, bool recursive);
    // The name of the temporary file a write uses: hidden, beside the target, unique to the process and
    // the write, ending in ".tmp".
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

}  // namespace platform
