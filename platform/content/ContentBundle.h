#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/content/ContentAsset.h"

struct zip;

namespace platform {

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

    ~ContentBundle();

    // Null when the file is missing, not a zip archive, or its manifest is missing or malformed.
    static std::shared_ptr<ContentBundle> LoadFromFile(const std::filesystem::path& path);
    // Loads on a worker; the request is done on a later frame of the main thread.
    static std::shared_ptr<LoadRequest<ContentBundle>> LoadFromFileAsync(const std::filesystem::path& path);

    const std::string& Name() const { return name_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(const std::string& name) const;

    // Null when no asset of that name and type exists or the bundle is unloaded.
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
