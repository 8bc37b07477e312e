#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/runtime/SingleInstance.h"

namespace morvane {

// Sprites by asset name, from content bundles or from the pictures packaged with the client, with one
// cache keyed by the asset name alone (exact text; both kinds share it). Widgets that ask for a picture
// still loading are answered together, in the order they asked, when it arrives; a picture that could
// not be obtained is cached as null, so it is not asked for again until the cache is emptied (every
// scene load and the content update at login empty it). A missing packaged picture is never cached.
// Answers come only through the callback (null allowed): at once for a cached or packaged picture,
// from the bundle loader's routine otherwise; bind a callback to its receiver. Main thread only.
class ImageLoder : public platform::SingleInstance<ImageLoder> {
public:
    using OnLoadSprite = std::function<void(std::shared_ptr<platform::Sprite>)>;

    struct Cache {
        std::string assetName;
        std::shared_ptr<platform::Sprite> sprite;
        bool loaded = false;
        std::vector<OnLoadSprite> onLoadList;
    };
    class CacheList {
    public:
        // The first entry of exactly this name, or null.
        std::shared_ptr<Cache> Find(const std::string& assetName) const;
        void Add(std::shared_ptr<Cache> cache) { caches_.push_back(std::move(cache)); }
        void Remove(const std::string& assetName);
        void Clear() { caches_.clear(); }
        size_t Count() const { return caches_.size(); }

    private:
        std::vector<std::shared_ptr<Cache>> caches_;
    };

    using SingleInstance::SingleInstance;

    // A sprite of a content bundle: the bundle is the folder path in lower case.
    void LoadSprite(const std::string& folderPath, const std::string& assetName, OnLoadSprite onLoadSprite,
                    bool cache);
    // A packaged sprite at folder path + "/" + asset name.
    void LoadLocalSprite(const std::string& folderPath, const std::string& assetName,
                         OnLoadSprite onLoadSprite, bool cache);
    // Loads still running complete and answer the callbacks that waited for them.
    void UnloadChache() { cacheList.Clear(); }
    void UnloadChache(const std::string& assetName) { cacheList.Remove(assetName); }

    CacheList cacheList;

protected:
    void OnCreate() override;

private:
    // Attaches the callback to a cached entry; false when the name is not cached.
    bool FromCache(const std::string& assetName, OnLoadSprite& onLoadSprite);
    static void Answer(Cache& cache, std::shared_ptr<platform::Sprite> sprite);
};

}  // namespace morvane
