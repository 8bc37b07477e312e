#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/ContentAsset.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/SingleInstance.h"
#include "ui/content/DownloadedAssetBundle.h"
#include "ui/content/FileDownloadHandler.h"

namespace platform {
class HttpClient;
}

namespace morvane {

// The process-wide store of downloaded content bundles; it survives scene loads.
//
// Downloads are queued by name and started one per frame, at most maxDownLoadCount at once, each
// streamed into the bundle folder (FileDownloadHandler). A download that takes 60 s of frame time is
// aborted and retried twice; a failure, the third time-out or a frame without network puts the name
// in the not-found list and sets isDownLoadError, which only DownLoadInit clears. A finished download
// that a feature waits for is loaded at once with no reference; callers then take references with
// LoadAssetBundle and give them back with UnloadAssetBundle, and the bundle is unloaded when the last
// one goes, except bundles whose names contain "sound", which stay loaded.
//
// A bundle file that fails to load (a load answers no bundle) is not kept: the load record goes, the
// file is dropped from the present list and deleted, and the name joins the not-found list, so every
// waiting caller is answered with null. Main thread only: the frame step, the loads and the HTTP
// client's receiver calls all run there.
class AssetBundleManager : public platform::SingleInstance<AssetBundleManager> {
public:
    struct AssetBundleDownLoading {
        std::unique_ptr<FileDownloadHandler> handler;  // declared before the request, which uses it
        std::unique_ptr<platform::HttpRequest> request;
        std::shared_ptr<platform::LoadRequest<platform::ContentBundle>> load;
        float downLoadingTime = 0;
        int referencedCount = 0;
        bool immediatUnload = false;
    };
    struct DownLoadingError {
        static constexpr int maxRetryCount = 2;
        std::string error;
        int retry = 0;
    };

    static constexpr int maxDownLoadCount = 32;
    // Frame-time seconds from the start of a request to its time-out.
    static constexpr float kTimeOutSeconds = 60.0f;

    AssetBundleManager();
    ~AssetBundleManager() override;

    const std::string assetVerssionFile = "AssetVersion.json";
    std::map<std::string, std::shared_ptr<DownloadedAssetBundle>> downloadedAssetBundleDic;
    bool isDownLoadError = false;

    // Queues a download unless the name is queued, loaded, downloading or present already. A name in
    // the not-found list is queued again.
    void DownLoadAsync(const std::string& name, bool immediatUnload);
    // Takes one reference to the bundle, loading it from its file when it is not loaded or loading.
    void LoadAssetBundle(const std::string& name);
    // Gives one reference back, or with isForceUnload unloads the bundle and every object loaded from
    // it. A name that is not loaded or has a time-out entry is ignored.
    void UnloadAssetBundle(const std::string& name, bool isForceUnload);
    bool IsNotFoundFile(const std::string& name) const;
    bool IsLoading(const std::string& name) const { return loading.count(name) != 0; }
    bool IsDownloading(const std::string& name) const;
    int GetDownLoadQueCount() const { return static_cast<int>(dicDownLoadQue.size()); }
    int DownloadingCount() const { return static_cast<int>(downloading.size()); }
    const std::vector<std::string>& NotFoundFiles() const { return lstNotFoundFiles; }
    // Stops every download (partial files deleted), unloads every bundle with its objects and empties
    // the queue, the error entries, the not-found list, the present-file list and the error flag.
    void DownLoadInit();
    // For a launch that rejoins an online match without logging in: takes the hashes and sizes of the
    // local version list and marks the complete bundle files on disk present.
    void LoadOchimodoriLocalAssetVerssionLoad();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    using Downloading = std::vector<std::pair<std::string, AssetBundleDownLoading>>;

    void StepDownloads();
    void StartQueued();
    void StartDownLoad(const std::string& name, bool immediatUnload);
    // The name is not found for good: partial file gone, no retry.
    void MarkFailed(const std::string& name, AssetBundleDownLoading& download);
    void AddNotFound(const std::string& name);
    void Finished(const std::string& name, AssetBundleDownLoading& download);
    void Retry(const std::string& name, bool immediatUnload);
    void ForgetBrokenFile(const std::string& fileName);
    platform::Routine LoadFromFile(std::string name, std::string fileName,
                                   std::shared_ptr<platform::LoadRequest<platform::ContentBundle>> request);
    Downloading::iterator FindDownloading(const std::string& name);

    // Declared first so that it outlives the requests below.
    std::unique_ptr<platform::HttpClient> http_;
    std::map<std::string, DownLoadingError> downloadingError;
    // Queued names in queue order with their download-only flags, and where each sits.
    std::list<std::pair<std::string, bool>> dicDownLoadQue;
    std::unordered_map<std::string, std::list<std::pair<std::string, bool>>::iterator> queueIndex_;
    std::vector<std::string> lstNotFoundFiles;
    // In the order they started.
    Downloading downloading;
    std::map<std::string, AssetBundleDownLoading> loading;
};

}  // namespace morvane
