#pragma once

#include <filesystem>
#include <string>

namespace zep52 {

// Builds a content bundle from the plain files of a folder: each file is one asset named by its file
// name without the extension; *.png is a sprite (the whole picture, pivot at the centre), *.ogg and
// *.wav an audio clip, anything else data. Sub-folders are not entered. Answers an error text, empty on
// success: a file name outside [A-Za-z0-9._-], two assets of one name and type, or an unreadable file
// refuses the whole bundle.
std::string BuildBundleFromFolder(const std::filesystem::path& folder, const std::filesystem::path& bundle);

}  // namespace zep52
