#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zep52 {

struct BundleBuildResult {
    std::string error;                 // empty on success
    std::vector<std::string> skipped;  // what was left out and why, one line each, in name order
};

// Builds a content bundle from the plain files of a folder: each file is one asset named by its file
// name without the extension; *.png is a sprite (the whole picture, pivot at the centre), *.ogg and
// *.wav an audio clip, anything else data. Sub-folders are not entered and symbolic links that lead out
// of the folder (or to anything but a file) are not followed; both are reported as skipped. A file name
// outside [A-Za-z0-9._-], two assets of one name and type, an unreadable file, or a picture or sound
// that the client's loader could not decode refuses the whole bundle.
BundleBuildResult BuildBundleFromFolder(const std::filesystem::path& folder,
                                        const std::filesystem::path& bundle);

}  // namespace zep52
