#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The app's private data folder and the only way the client touches files in it. Every path is
// relative to the root (an absolute path is accepted only when it lies inside the root); a path that
// leaves the root, by "..", by an absolute path elsewhere, or through a symbolic link that points
// outside, is refused: the operation returns false or none and touches nothing. So "delete every file
// in the data folder" can never reach a user's own files. It holds nothing but its root, so any thread
// may use it (writes of different files do not meet; each write has its own temporary file).
class DataFolder {
public:
    // $XDG_DATA_HOME/zep52, or $HOME/.local/share/zep52 when XDG_DATA_HOME is unset or not absolute;
    // none without an absolute HOME.
    static std::optional<std::filesystem::path> DefaultRoot();
    // Opens the folder at root, creating it (and missing parents) when needed; the data folder itself
    // is created with mode 0700. None when it cannot be created or is not a folder. The temporary files
    // that writes interrupted by a crash left anywhere in it are deleted.
    static std::optional<DataFolder> Open(const std::filesystem::path& root);

    // The root with symbolic links resolved.
    const std::filesystem::path& Root() const { return root_; }
    // The full path of a relative path inside the root; none when the path leaves the root.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    // maxBytes: a larger file reads as none without being read.
    std::optional<std::string> ReadText(std::string_view path,
                                        uint64_t maxBytes = std::numeric_limits<uint64_t>::max()) const;
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path) const;
    // Atomic replacing writes (temporary file, flush, fsync, rename); the file gets `mode`. The folder
    // must exist already.
    bool WriteText(std::string_view path, std::string_view text, unsigned mode = 0600) const;
    bool WriteBytes(std::string_view path, const std::vector<uint8_t>& bytes, unsigned mode = 0600) const;

    bool ExistsFile(std::string_view path) const;
    bool ExistsFolder(std::string_view path) const;
    // Renames a file (or whatever entry is there) to a name that nothing holds yet; false, touching
    // nothing, when the target exists or either path leaves the root.
    bool RenameFile(std::string_view from, std::string_view to) const;
    // Makes a read-only file writable and deletes it; false when there was no file to delete.
    bool DeleteFile(std::string_view path) const;
    // Creates the folder and its missing parents (mode 0700); true when it exists afterwards.
    bool CreateFolder(std::string_view path) const;
    // Deletes the folder with everything in it; the root itself is never deleted.
    bool DeleteFolder(std::string_view path) const;
    // The files directly in the folder whose names match the pattern ("*" any run of characters, "?"
    // one character; an empty pattern matches all), as paths relative to the root, sorted. None when
    // the folder does not exist; an empty list when nothing matches.
    std::optional<std::vector<std::string>> ListFiles(std::string_view folder,
                                                      std::string_view pattern) const;
    // Free space available to the app on the data folder's file system, in MiB (rounded down).
    std::optional<uint64_t> FreeSpaceMiB() const;

    // Whether a name matches a pattern of "*" and "?" (characters, not bytes).
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

private:
    explicit DataFolder(std::filesystem::path root, std::filesystem::path givenRoot)
        : root_(std::move(root)), givenRoot_(std::move(givenRoot)) {}

    std::filesystem::path root_;
    // The root as given, normalised, for absolute paths spelled through it rather than its real path.
    std::filesystem::path givenRoot_;
};

}  // namespace platform
