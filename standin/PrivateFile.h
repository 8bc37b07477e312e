#pragma once
// Files of secrets that the stand-ins write for their owner: the client settings file and the stand-in's
// own state. Readable by the owner only.
#include <optional>
#include <string>

namespace standin {

// Writes `text` as the file at `path`, mode 0600, through a fresh temporary file beside it that is then
// renamed over the path: an existing file is replaced, never truncated or written through (another name
// of it keeps its old content), and a symbolic link at the path is refused, not followed. Answers an
// error text, empty on success; on failure the path is left as it was.
std::string WritePrivateFile(const std::string& path, const std::string& text);

// The whole file, refused (nullopt) when it is a symbolic link, not a plain file, or above `maxBytes`.
std::optional<std::string> ReadPrivateFile(const std::string& path, size_t maxBytes = 1 << 20);

}  // namespace standin
