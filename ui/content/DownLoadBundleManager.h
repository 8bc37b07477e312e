#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/content/AssetBundleHashDataList.h"

namespace platform {
class HttpClient;
}

namespace morvane {

// The content update of the title flow, run after login: fetches the server's version list, compares
// it with the local copy, deletes bundle files no longer listed, asks the player before downloading
// what is missing, downloads it through the bundle store and then writes the new list. A player who
// declines goes on without downloadable content (the stored download switch goes off). Bundle files
// already whole on disk (named by a listed hash, of the listed size) are never downloaded again.
// One update at a time; main thread only.
class DownLoadBundleManager : public platform::SceneObject {
public:
    using OnDownLoaded = std::function<void(bool ok)>;

    static constexpr const char* kProgressFormat = "ダウンロード中... {0}%";
    static constexpr const char* kUpdatingText = "データを更新しています。";
    static constexpr const char* kFailedTitle = "ダウンロード";
    static constexpr const char* kFailedText =
        "ダウンロードに失敗しました。\n通信が安定している場所で\n再度試してください。";

    DownLoadBundleManager();
    explicit DownLoadBundleManager(std::string name);
    ~DownLoadBundleManager() override;

    const std::string assetVerssionFile = "AssetVersion.json";
    // Scene data.
    platform::Ref<platform::Text> textDownloadProgress;
    platform::Ref<platform::Image> guageDownloadProgress;
    int downLoadCount = 0;
    AssetBundleHashDataList hashDataList;
    std::vector<std::string> lstDownLoadFiles;

    // The callback gets true once the content is up to date or the player declined, false after the
    // failure message was confirmed.
    void DownLoadAssetBundle(OnDownLoaded onDownLoaded);
    // Resets the bundle store (the title screen deletes the bundle folder with it).
    static void ClearCache();
    void UpdateProgress(float percent);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    platform::Routine Update();
    platform::Routine Finish();
    // Marks the whole files on disk present and deletes the others; answers the entries still missing.
    std::vector<AssetBundleHashData> Compare();
    void OnAnswer(bool download);
    void ShowFailed();
    bool DownloadCheck() const;

    std::unique_ptr<platform::HttpClient> http_;
    std::unique_ptr<platform::HttpRequest> request_;
    OnDownLoaded onDownLoaded;
};

}  // namespace morvane
