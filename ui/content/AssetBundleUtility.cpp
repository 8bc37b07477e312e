/*
 * Maps a bundle name to its local file and its download address, and answers from memory which
 * files are already complete. Names are resolved through the hash dictionary, so that has to be
 * set first; until then a bundle's own name serves as its file name. The state is static and
 * shared by all callers, and the list of present files holds local file names, not bundle names.
 */
#include "ui/content/AssetBundleUtility.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Utility.h"
#include "data/MasterData.h"
#include "data/MstUrlList.h"
#include "platform/content/ContentName.h"
#include "platform/storage/DataFolder.h"

namespace morvane {

void AssetBundleUtility::Init() {
    localStoragePath = Utility::LocalPath();
    fileExists.clear();
}

std::string AssetBundleUtility::GetBundleNameToHash(const std::string& name) {
    if (dicBundlHash) {
        auto it = dicBundlHash->find(name);
        if (it != dicBundlHash->end()) return it->second;
    }
    return name;
}

std::optional<std::string> AssetBundleUtility::LocalFileName(const std::string& name) {
    std::string file = GetBundleNameToHash(name);
    // Checked after the mapping, so a hash from the list is covered as well as a plain name.
    if (!platform::IsSafeContentName(file)) return std::nullopt;
    return file;
}

std::string AssetBundleUtility::LocalFolderPath() {
    return Utility::LocalPath() + "/" + kFolderName;
}

std::string AssetBundleUtility::LocalStorageFilePath(const std::string& fileName) {
    auto folder = Utility::DataFolder();
    if (!folder || !platform::IsSafeContentName(fileName)) return {};
    auto path = folder->Resolve(std::string(kFolderName) + "/" + fileName);
    return path ? path->string() : std::string();
}

std::string AssetBundleUtility::DownLoadURL(const std::string& name) {
    const auto& urls = MasterData::Instance().mstUrlList;
    const std::string base = urls ? urls->GetAssetBundleUrl() : std::string();
    if (base.empty()) return {};
    // The address carries the bundle name, not its hash. No slash is added after the base, so the
    // base has to end with one.
    return base + GetPlatformFolder() + "/" + Utility::EscapeUriData(name);
}

bool AssetBundleUtility::IsFileExists(const std::string& name) {
    if (fileExists.empty()) return false;
    auto file = LocalFileName(name);
    return file && std::find(fileExists.begin(), fileExists.end(), *file) != fileExists.end();
}

// Replaces the whole list, while the overload for a single name appends to it.
void AssetBundleUtility::AddFileExists(const std::vector<std::string>& names) {
    fileExists = names;
}

void AssetBundleUtility::AddFileExists(const std::string& name) {
    fileExists.push_back(name);
}

std::optional<int64_t> AssetBundleUtility::ListedSize(const std::string& name) {
    auto it = dicBundlSize.find(name);
    // No bundle file is empty: a size of 0 is a list entry without its size.
    if (it == dicBundlSize.end() || it->second <= 0) return std::nullopt;
    return it->second;
}

bool AssetBundleUtility::IsExistsLocalVersionFile() {
    return Utility::ExistsFile(LocalFolderPath() + "/" + kVersionFileName);
}

std::vector<std::string> AssetBundleUtility::CompleteFilesOnDisk(
    const std::map<std::string, std::string>& hashes, const std::map<std::string, int64_t>& sizes) {
    // Files on disk are named by hash, so the sizes are keyed by hash here. If two names share a
    // hash, the first in name order with a size sets it.
    std::map<std::string, int64_t> sizeByHash;
    for (const auto& [name, hash] : hashes) {
        auto size = sizes.find(name);
        if (size != sizes.end()) sizeByHash.emplace(hash, size->second);
    }
    std::vector<std::string> present;
    for (const std::string& path :
         Utility::GetFiles(LocalFolderPath(), "").value_or(std::vector<std::string>{})) {
        const std::string file = Utility::GetFileName(path);
        auto listed = sizeByHash.find(file);
        if (listed == sizeByHash.end()) continue;
        std::error_code ec;
        // The error code overload does not throw, so a file that cannot be measured is skipped.
        // With "ab12" listed at 500 bytes, a file of 300 bytes is left out.
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && static_cast<int64_t>(size) == listed->second) present.push_back(file);
    }
    return present;
}

}  // namespace morvane
