/*
 * Answers sprite requests from the cache first and turns to the bundle loader or the packaged
 * pictures only on a miss. A cached bundle load enters an unfinished entry before it starts, so
 * later requests for the name join its waiting list until Answer fills the entry and empties that
 * list. The cache and the pending load share ownership of the entry, so a load survives its
 * removal from the cache.
 */
#include "ui/content/ImageLoder.h"

#include <algorithm>

#include "ui/content/BundleManager.h"
#include "ui/content/LocalContent.h"
#include "ui/services/Debug.h"

namespace morvane {
namespace {

// Changes only A to Z and leaves other bytes alone, whatever the locale: "CardImage" becomes
// "cardimage".
std::string ToLowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

std::shared_ptr<ImageLoder::Cache> ImageLoder::CacheList::Find(const std::string& assetName) const {
    auto it = std::find_if(caches_.begin(), caches_.end(),
                           [&](const auto& c) { return c->assetName == assetName; });
    return it == caches_.end() ? nullptr : *it;
}

void ImageLoder::CacheList::Remove(const std::string& assetName) {
    caches_.erase(std::remove_if(caches_.begin(), caches_.end(),
                                 [&](const auto& c) { return c->assetName == assetName; }),
                  caches_.end());
}

void ImageLoder::OnCreate() {
    MakePersistent();
}

// Moves the callback away only when it queues it on an unfinished entry; after false the caller
// still holds it and can go on with the load.
bool ImageLoder::FromCache(const std::string& assetName, OnLoadSprite& onLoadSprite) {
    auto cache = cacheList.Find(assetName);
    if (!cache) return false;
    if (cache->loaded) {
        if (onLoadSprite) onLoadSprite(cache->sprite);
    } else if (onLoadSprite) {
        cache->onLoadList.push_back(std::move(onLoadSprite));
    }
    return true;
}

void ImageLoder::Answer(Cache& cache, std::shared_ptr<platform::Sprite> sprite) {
    cache.sprite = std::move(sprite);
    // Set before the callbacks run, so one that asks for the same name again is answered at once
    // instead of joining a list already taken.
    cache.loaded = true;
    // The list is taken first: a callback may ask for the same name again.
    auto waiting = std::move(cache.onLoadList);
    cache.onLoadList.clear();
    for (auto& callback : waiting) {
        try {
            callback(cache.sprite);
        } catch (const std::exception& e) {
            // One widget's failure does not keep the others waiting.
            Debug::LogException(e);
        } catch (...) {
        }
    }
}

void ImageLoder::LoadSprite(const std::string& folderPath, const std::string& assetName,
                            OnLoadSprite onLoadSprite, bool cache) {
    // The cache is consulted even when the cache flag is false; the flag only decides whether a
    // miss creates an entry.
    if (FromCache(assetName, onLoadSprite)) return;
    BundleManager::OnAssetT<platform::Sprite> receive;
    if (cache) {
        auto entry = std::make_shared<Cache>();
        entry->assetName = assetName;
        if (onLoadSprite) entry->onLoadList.push_back(std::move(onLoadSprite));
        // Added before the load starts, because the answer can come within the call and its
        // callbacks must already find the entry.
        cacheList.Add(entry);
        receive = [entry](std::shared_ptr<platform::Sprite> sprite) { Answer(*entry, std::move(sprite)); };
    } else {
        receive = [onLoadSprite = std::move(onLoadSprite)](std::shared_ptr<platform::Sprite> sprite) {
            if (onLoadSprite) onLoadSprite(std::move(sprite));
        };
    }
    BundleManager* bundles = BundleManager::Instance();
    if (!bundles) {
        // Goes through receive, so a caching request leaves a loaded null entry here too.
        receive(nullptr);
        return;
    }
    bundles->LoadAsset<platform::Sprite>(ToLowerAscii(folderPath), assetName, std::move(receive));
}

void ImageLoder::LoadLocalSprite(const std::string& folderPath, const std::string& assetName,
                                 OnLoadSprite onLoadSprite, bool cache) {
    if (FromCache(assetName, onLoadSprite)) return;
    auto sprite = LocalContent::LoadSprite(folderPath + "/" + assetName);
    if (sprite && cache) {
        auto entry = std::make_shared<Cache>();
        entry->assetName = assetName;
        entry->sprite = sprite;
        entry->loaded = true;
        cacheList.Add(std::move(entry));
    }
    if (onLoadSprite) onLoadSprite(std::move(sprite));
}

}  // namespace morvane
