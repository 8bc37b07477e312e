#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The resources packaged with the program (placeholder pictures, sounds), loaded by a relative path
// such as "defalut/card_back.png". Paths are checked and confined to the resources folder.
class PackagedResources {
public:
    explicit PackagedResources(std::filesystem::path root) : root_(std::move(root)) {}

    // The folder named by ZEP52_RESOURCES, else the one beside the program or one level above it.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    bool Exists(const std::string& path) const;
    std::optional<std::vector<uint8_t>> Load(const std::string& path) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
