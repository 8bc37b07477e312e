/*
 * Finds the resources folder and reads whole files from it; Load goes through Exists, so only a
 * path that IsSafeContentPath accepts is opened under the root.
 */
#include "platform/content/PackagedResources.h"

#include <cstdlib>
#include <fstream>

#include "platform/content/ContentName.h"

namespace platform {

std::filesystem::path PackagedResources::DefaultRoot() {
    // A variable set to empty text counts as unset.
    if (const char* env = std::getenv("ZEP52_RESOURCES"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "resources";
    // Installed beside the program, or in the build folder one level above the program's own folder.
    for (const auto& candidate :
         {exe.parent_path() / "resources", exe.parent_path().parent_path() / "resources"}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    // This folder may not exist; Exists then gives false and Load none.
    return exe.parent_path() / "resources";
}

bool PackagedResources::Exists(const std::string& path) const {
    std::error_code ec;
    // The path check comes first, so a refused path never reaches the disk.
    return IsSafeContentPath(path) && std::filesystem::is_regular_file(root_ / path, ec);
}

std::optional<std::vector<uint8_t>> PackagedResources::Load(const std::string& path) const {
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(root_ / path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace platform
