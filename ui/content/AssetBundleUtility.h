#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The state the content bundle store shares with the update at login: the local bundle folder
// "<data folder>/AssetBundle", file names by content hash, the list of bundle files known to be
// complete on disk, and download addresses.
//
// A bundle's local file name is its hash from the version list, or its own name when the list does not
// hold it. Names and hashes come from the server, so one becomes a file name only when it is a safe
// content name ([A-Za-z0-9._-], not "." or ".."); any other counts as not present and gets no path.
// Main thread only.
class AssetBundleUtility {
public:
    static constexpr const char* kFolderName = "AssetBundle";
    static constexpr const char* kVersionFileName = "AssetVersion.json";
    // A download is written here first and renamed once complete.
    static constexpr const char* kPartSuffix = ".part";

    static inline std::string localStoragePath;
    static inline std::vector<std::string> fileExists;
    static inline std::optional<std::map<std::string, std::string>> dicBundlHash;
    // The listed byte count of each bundle, from the same version list as the hashes.
    static inline std::map<std::string, int64_t> dicBundlSize;

    // Takes the data folder's path and empties the present-file list.
    static void Init();
    static std::string GetPlatformFolder() { return "android"; }
    static std::string GetBundleNameToHash(const std::string& name);
    // The safe local file name of a bundle, or none.
    static std::optional<std::string> LocalFileName(const std::string& name);
    // The full path of a file of the bundle folder; empty for a name that is not safe.
    static std::string LocalStorageFilePath(const std::string& fileName);
    static std::string LocalFolderPath();
    // The content base address, the platform folder and the bundle name as one percent-encoded path
    // segment, without the time stamp; empty without a base address.
    static std::string DownLoadURL(const std::string& name);
    static bool IsFileExists(const std::string& name);
    static void AddFileExists(const std::vector<std::string>& names);
    static void AddFileExists(const std::string& name);
    static void ClearFileExists() { fileExists.clear(); }
    static void SetBundlHashDictionary(const std::map<std::string, std::string>& map) { dicBundlHash = map; }
    static void SetBundlSizeDictionary(const std::map<std::string, int64_t>& map) { dicBundlSize = map; }
    // The listed size of a bundle; none when the list does not give one.
    static std::optional<int64_t> ListedSize(const std::string& name);
    static bool IsExistsLocalVersionFile();
    // The files of the bundle folder whose names equal a hash of the map and whose size equals that
    // bundle's listed size: the bundles already complete on disk.
    static std::vector<std::string> CompleteFilesOnDisk(const std::map<std::string, std::string>& hashes,
                                                        const std::map<std::string, int64_t>& sizes);
};

}  // namespace morvane
