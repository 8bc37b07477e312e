#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/content/ContentAsset.h"
#include "platform/runtime/SingleInstance.h"
#include "ui/content/DownloadedAssetBundle.h"
#include "ui/content/LocalContent.h"

namespace morvane {

// The one entry point through which features obtain downloadable content; it survives scene loads.
// A feature names a bundle (and an asset in it) and gives a callback: the bundle is downloaded first
// when its file is not on the device, loaded through the bundle store, and the callback gets the asset
// or the loaded bundle, or null when content downloads are switched off (GameData's download switch)
// or the content cannot be obtained. Every answer comes through the callback: at once when the switch
// is off, otherwise from a frame-stepped routine of this object, which scene loads do not stop (a
// callback may run after the screen that asked has closed: bind it to its receiver). Names are used
// as given. Main thread only.
class BundleManager : public platform::SingleInstance<BundleManager> {
public:
    using OnAsset = std::function<void(std::shared_ptr<platform::ContentAsset>)>;
    template <class T>
    using OnAssetT = std::function<void(std::shared_ptr<T>)>;
    using OnDownloadedAssetBundle = std::function<void(std::shared_ptr<DownloadedAssetBundle>)>;

    using SingleInstance::SingleInstance;

    // One asset of the given type; the bundle reference taken for it is released after the callback.
    void LoadAsset(const std::string& bundleName, const std::string& assetName, platform::AssetType type,
                   OnAsset onAsset);
    // The same typed: a sprite, an audio clip or the raw asset; null also when the asset is not a T
    // (a picture that does not decode).
    template <class T>
    void LoadAsset(const std::string& bundleName, const std::string& assetName, OnAssetT<T> onAsset) {
        if (!onAsset) return;
        LoadAsset(bundleName, assetName, AssetTraits<T>::type,
                  [onAsset = std::move(onAsset)](std::shared_ptr<platform::ContentAsset> asset) {
                      onAsset(AssetTraits<T>::From(asset));
                  });
    }
    // The loaded bundle; the caller then holds one reference and gives it back with UnloadAssetBundle.
    void LoadAssetBundle(const std::string& bundleName, OnDownloadedAssetBundle onBundle);
    void UnloadAssetBundle(const std::string& bundleName);

protected:
    void OnCreate() override;

private:
    platform::Routine AssetDownLoadToLoad(std::string bundleName, std::string assetName,
                                          platform::AssetType type, OnAsset onAsset);
    platform::Routine AssetLoad(std::string bundleName, std::string assetName, platform::AssetType type,
                                OnAsset onAsset);
    platform::Routine AssetBundleDownLoadToLoad(std::string bundleName, OnDownloadedAssetBundle onBundle);
    platform::Routine AssetBundleLoad(std::string bundleName, OnDownloadedAssetBundle onBundle);
    // The store's record of the loaded bundle, or null.
    static std::shared_ptr<DownloadedAssetBundle> Loaded(const std::string& bundleName);
    // True once the bundle is loaded or its load has failed.
    static bool LoadSettled(const std::string& bundleName);
};

}  // namespace morvane
