#include "app/BundleBuilder.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

#include "platform/content/ContentBundle.h"
#include "platform/content/ContentName.h"

namespace zep52 {
namespace {

platform::AssetType TypeOf(std::string extension) {
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".png") return platform::AssetType::Sprite;
    if (extension == ".ogg" || extension == ".wav") return platform::AssetType::AudioClip;
    return platform::AssetType::Data;
}

}  // namespace

std::string BuildBundleFromFolder(const std::filesystem::path& folder, const std::filesystem::path& bundle) {
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.is_regular_file(ec)) paths.push_back(item.path());
    }
    if (ec) return "cannot read the folder " + folder.string();
    // Sorted, so the same folder always makes the same manifest.
    std::sort(paths.begin(), paths.end());

    std::vector<platform::ContentBundle::Entry> entries;
    std::vector<std::vector<uint8_t>> files;
    std::set<std::pair<std::string, platform::AssetType>> seen;
    for (const auto& path : paths) {
        const std::string file = path.filename().string();
        const std::string name = path.stem().string();
        if (!platform::IsSafeContentName(file) || !platform::IsSafeContentName(name)) {
            return "the file name " + file + " is not a plain name of letters, digits, '.', '_' and '-'";
        }
        const platform::AssetType type = TypeOf(path.extension().string());
        if (!seen.emplace(name, type).second) return "two assets of one type are named " + name;
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) return "cannot read " + path.string();
        entries.push_back({name, type, file, {0, 0, 0, 0}, {0.5f, 0.5f}, 100});
        files.push_back(std::move(bytes));
    }
    if (!platform::WriteContentBundle(bundle, entries, files)) return "cannot write " + bundle.string();
    return {};
}

}  // namespace zep52
