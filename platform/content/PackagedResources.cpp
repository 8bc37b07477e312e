#include "platform/content/PackagedResources.h"

#include <cstdlib>
#include <fstream>

#include "platform/content/ContentName.h"

namespace platform {

std::filesystem::path PackagedResources::DefaultRoot() {
    if (const char* env = std::getenv("ZEP52_RESOURCES"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : exe.parent_path() / "resources";
}

bool PackagedResources::Exists(const std::string& path) const {
    std::error_code ec;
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
