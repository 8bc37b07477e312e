#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/content/ContentAsset.h"

struct zip;

namespace platform {

// What one bundle may hold once its files are unpacked: a zip's size fields come from outside and
// are checked before anything is unpacked, and again as the bytes arrive.
struct ContentBundleLimits {
    // All files together, unpacked.
    uint64_t maxTotalBytes = 256ull << 20;
    // Unpacked bytes per packed byte over the whole bundle, once it unpacks to more than
    // ratioFloorBytes (a few small files of zeros pack tighter than any picture or sound).
    uint64_t maxRatio = 100;
    uint64_t ratioFloorBytes = 1ull << 20;
};

// A content bundle: a zip archive with a manifest.json that lists its assets
// ({"assets": [{"name", "type": "sprite" | "audio" | "data", "file", "rect": [x, y, w, h], "pivot": [x, y],
// "pixelsPerUnit"}]}) and their files.
class ContentBundle : public std::enable_shared_from_this<ContentBundle> {
public:
    struct Entry {
        std::string name;
        AssetType type;
        std::string file;
        float rect[4];
        Vec2 pivot;
        float pixelsPerUnit;
    };

    using Limits = ContentBundleLimits;

    ~ContentBundle();

    // Null when the file is missing, not a zip archive, beyond the limits, or its manifest is missing
    // or malformed.
    static std::shared_ptr<ContentBundle> LoadFromFile(const std::filesystem::path& path, Limits limits = {});
    // Loads on a worker; the request is done on a later frame of the main thread.
    static std::shared_ptr<LoadRequest<ContentBundle>> LoadFromFileAsync(const std::filesystem::path& path);

    const std::string& Name() const { return name_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(const std::string& name) const;

    // Null when no asset of that name and type exists, the bundle is unloaded, or its file does not
    // unpack to exactly the size its entry gives with a matching checksum.
    std::shared_ptr<ContentAsset> LoadAsset(const std::string& name, AssetType type);
    std::shared_ptr<LoadRequest<ContentAsset>> LoadAssetAsync(const std::string& name, AssetType type);

    // Closes the archive; with `unloadAllLoadedObjects` the assets loaded from it are emptied too.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const;

private:
    ContentBundle() = default;
    const Entry* FindEntry(const std::string& name, AssetType type) const;

    std::string name_;
    std::vector<Entry> entries_;
    mutable std::mutex mutex_;  // libzip reads one file of an archive at a time
    zip* archive_ = nullptr;
    std::vector<std::weak_ptr<ContentAsset>> loaded_;
};

// Writes a bundle: each entry's bytes under its file name, plus the manifest.
bool WriteContentBundle(const std::filesystem::path& path, const std::vector<ContentBundle::Entry>& entries,
                        const std::vector<std::vector<uint8_t>>& files);

}  // namespace platform
