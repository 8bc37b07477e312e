/*
 * Turns a request for a bundle or an asset into a routine that polls the bundle store once a frame
 * and ends in the caller's callback. The public loads check the download switch and the store,
 * then start either the load routine or a download routine that hands over to the load routine.
 * The asset path gives its store reference back by itself; the bundle path leaves it with the
 * caller. The store is looked up anew after a wait, because it can be gone by then.
 */
#include "ui/content/BundleManager.h"

#include "core/GameData.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/AssetBundleUtility.h"

namespace morvane {
namespace {

// True once the download has put the file on the device or failed for good.
bool DownloadSettled(const std::string& bundleName) {
    AssetBundleManager* store = AssetBundleManager::Instance();
    // A missing store also counts as settled, so the waiting loops end and their callers can
    // answer null.
    return !store || AssetBundleUtility::IsFileExists(bundleName) || store->IsNotFoundFile(bundleName);
}

}  // namespace

void BundleManager::OnCreate() {
    MakePersistent();
}

void BundleManager::LoadAsset(const std::string& bundleName, const std::string& assetName,
                              platform::AssetType type, OnAsset onAsset) {
    if (!onAsset) return;
    if (!GameData::Instance().enableDownloadBundle || !AssetBundleManager::Instance()) {
        onAsset(nullptr);
        return;
    }
    if (AssetBundleUtility::IsFileExists(bundleName)) {
        // The routines take their arguments by value: they run on after this call returns, when
        // the caller's references may no longer be valid.
        StartRoutine(AssetLoad(bundleName, assetName, type, std::move(onAsset)));
    } else {
        StartRoutine(AssetDownLoadToLoad(bundleName, assetName, type, std::move(onAsset)));
    }
}

void BundleManager::LoadAssetBundle(const std::string& bundleName, OnDownloadedAssetBundle onBundle) {
    if (!onBundle) return;
    if (!GameData::Instance().enableDownloadBundle || !AssetBundleManager::Instance()) {
        onBundle(nullptr);
        return;
    }
    if (AssetBundleUtility::IsFileExists(bundleName)) {
        StartRoutine(AssetBundleLoad(bundleName, std::move(onBundle)));
    } else {
        StartRoutine(AssetBundleDownLoadToLoad(bundleName, std::move(onBundle)));
    }
}

void BundleManager::UnloadAssetBundle(const std::string& bundleName) {
    if (AssetBundleManager* store = AssetBundleManager::Instance())
        store->UnloadAssetBundle(bundleName, false);
}

// True once the store has the bundle loaded, or holds no load of it any more (the load failed).
bool BundleManager::LoadSettled(const std::string& bundleName) {
    AssetBundleManager* store = AssetBundleManager::Instance();
    // Meaningful only after the load has been requested: before that the store is not loading the
    // bundle, and this would report it settled at once.
    return !store || store->downloadedAssetBundleDic.count(bundleName) || !store->IsLoading(bundleName);
}

std::shared_ptr<DownloadedAssetBundle> BundleManager::Loaded(const std::string& bundleName) {
    AssetBundleManager* store = AssetBundleManager::Instance();
    if (!store) return nullptr;
    // Uses find rather than the index operator, which would insert an empty record that
    // LoadSettled would then count as a loaded bundle.
    auto it = store->downloadedAssetBundleDic.find(bundleName);
    return it == store->downloadedAssetBundleDic.end() ? nullptr : it->second;
}

platform::Routine BundleManager::AssetDownLoadToLoad(std::string bundleName, std::string assetName,
                                                     platform::AssetType type, OnAsset onAsset) {
    AssetBundleManager::Instance()->DownLoadAsync(bundleName, false);
    while (!DownloadSettled(bundleName)) co_await platform::NextFrame();
    AssetBundleManager* store = AssetBundleManager::Instance();
    // A name already known as not found passes the wait at its first check, so it ends here with
    // null without waiting for another attempt.
    if (!store || store->IsNotFoundFile(bundleName)) {
        onAsset(nullptr);
        co_return;
    }
    co_await AssetLoad(std::move(bundleName), std::move(assetName), type, std::move(onAsset));
}

platform::Routine BundleManager::AssetLoad(std::string bundleName, std::string assetName,
                                           platform::AssetType type, OnAsset onAsset) {
    // Takes the store reference that the unload at the end of this routine gives back.
    AssetBundleManager::Instance()->LoadAssetBundle(bundleName);
    while (!LoadSettled(bundleName)) co_await platform::NextFrame();
    auto record = Loaded(bundleName);
    if (!record) {
        // The file did not load: the store holds no reference for this caller.
        onAsset(nullptr);
        co_return;
    }
    // A record without a bundle object, or a request that could not be made, is answered with
    // null, but still reaches the unload below.
    auto request = record->assetBundle ? record->assetBundle->LoadAssetAsync(assetName, type) : nullptr;
    if (request) {
        while (!request->isDone) co_await platform::NextFrame();
        onAsset(request->result);
    } else {
        onAsset(nullptr);
    }
    // Runs after the callback on both branches, so the bundle stays referenced while the callback
    // uses the asset.
    if (AssetBundleManager* store = AssetBundleManager::Instance())
        store->UnloadAssetBundle(bundleName, false);
}

platform::Routine BundleManager::AssetBundleDownLoadToLoad(std::string bundleName,
                                                           OnDownloadedAssetBundle onBundle) {
    AssetBundleManager::Instance()->DownLoadAsync(bundleName, false);
    while (!DownloadSettled(bundleName)) co_await platform::NextFrame();
    AssetBundleManager* store = AssetBundleManager::Instance();
    if (!store || store->IsNotFoundFile(bundleName)) {
        onBundle(nullptr);
        co_return;
    }
    co_await AssetBundleLoad(std::move(bundleName), std::move(onBundle));
}

platform::Routine BundleManager::AssetBundleLoad(std::string bundleName, OnDownloadedAssetBundle onBundle) {
    AssetBundleManager::Instance()->LoadAssetBundle(bundleName);
    while (!LoadSettled(bundleName)) co_await platform::NextFrame();
    // There is no unload here: on success the caller now holds the reference, and after a failed
    // load Loaded gives null.
    onBundle(Loaded(bundleName));
}

}  // namespace morvane
