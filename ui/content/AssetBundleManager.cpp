/*
 * Runs bundle downloads and file loads from the frame step. DownLoadAsync puts a name in the
 * queue; StartDownLoad turns it into a running request, and StepDownloads later finishes, retries
 * or fails it. LoadAssetBundle works beside this, with a routine that waits for the file load and
 * then moves its record from `loading` to downloadedAssetBundleDic. AssetBundleUtility holds the
 * shared present-file list and the name-to-file mapping, so these must be filled before names are
 * resolved to hashed files. DownLoadInit resets all of this state together.
 */
#include "ui/content/AssetBundleManager.h"

#include <algorithm>

#include "core/ClientBase.h"
#include "core/Utility.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/Runtime.h"
#include "ui/content/AssetBundleHashDataList.h"
#include "ui/content/AssetBundleUtility.h"

namespace morvane {

AssetBundleManager::AssetBundleManager() = default;

AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::OnCreate() {
    MakePersistent();
    AssetBundleUtility::Init();
    http_ = std::make_unique<platform::HttpClient>(ClientBase::Configured().caFile);
}

// The client is stepped first so that the states read next are current. Starting comes last, so a
// slot freed in this frame can be filled in the same frame.
void AssetBundleManager::OnFrame() {
    if (!downloading.empty()) http_->Step();
    StepDownloads();
    StartQueued();
}

void AssetBundleManager::StepDownloads() {
    // Tested before the check for running downloads, so a frame without network sets the error
    // flag even when nothing runs. The queue is left alone: StartQueued still starts one name,
    // which fails in the next frame if the network is still gone.
    if (!platform::Reachability::IsReachable()) {
        isDownLoadError = true;
        for (auto& [name, download] : downloading) MarkFailed(name, download);
        downloading.clear();
        return;
    }
    if (downloading.empty()) return;
    const float now = GetRuntime()->Time();
    // Names are gathered and erased after the loop, because erasing from the vector inside it
    // would invalidate the iteration.
    std::vector<std::string> collected;
    for (auto& [name, download] : downloading) {
        const platform::HttpState state = download.request->Result().state;
        // A transfer can end normally and still be incomplete for its handler; that counts as a
        // hard failure, not as a finished file.
        const bool truncated = state == platform::HttpState::Done && !download.handler->Completed();
        if (state == platform::HttpState::Failed || state == platform::HttpState::Disposed || truncated) {
            MarkFailed(name, download);
            collected.push_back(name);
            isDownLoadError = true;
            break;  // the others are looked at in the next frame
        }
        if (state == platform::HttpState::Running) {
            if (now - download.downLoadingTime >= kTimeOutSeconds) {
                // try_emplace leaves an existing entry untouched, so the retry count from an
                // earlier time-out carries over.
                downloadingError.try_emplace(name, DownLoadingError{"TimeOut", 0});
                download.request->Abort();
                download.handler->FailedFinish();
                collected.push_back(name);
            }
            continue;
        }
        Finished(name, download);
        collected.push_back(name);
    }
    for (const std::string& name : collected) {
        auto it = FindDownloading(name);
        // The flag is read before the erase destroys the record. The erase must come before Retry,
        // since StartDownLoad returns without a request while the name is still in `downloading`.
        const bool immediatUnload = it->second.immediatUnload;
        downloading.erase(it);
        Retry(name, immediatUnload);
    }
}

void AssetBundleManager::StartQueued() {
    if (dicDownLoadQue.empty() || static_cast<int>(downloading.size()) >= maxDownLoadCount) return;
    // The pair is copied out, so the name stays valid after pop_front.
    auto [name, immediatUnload] = dicDownLoadQue.front();
    queueIndex_.erase(name);
    dicDownLoadQue.pop_front();
    StartDownLoad(name, immediatUnload);
}

// Leaves the entry in `downloading`; the caller removes it. With the error entry gone, the Retry
// that follows in StepDownloads does nothing.
void AssetBundleManager::MarkFailed(const std::string& name, AssetBundleDownLoading& download) {
    AddNotFound(name);
    download.request->Abort();
    download.handler->FailedFinish();
    // A hard failure ends the name's retries, so it is never both retried and reported not found.
    downloadingError.erase(name);
}

void AssetBundleManager::AddNotFound(const std::string& name) {
    if (!IsNotFoundFile(name)) lstNotFoundFiles.push_back(name);
}

// The error entry is erased first, so Retry does nothing afterwards, even if the bundle then fails
// to load. A download-only file is marked present without being opened; a broken one is found out
// by the first LoadAssetBundle.
void AssetBundleManager::Finished(const std::string& name, AssetBundleDownLoading& download) {
    downloadingError.erase(name);
    const std::string& fileName = download.handler->name();
    if (!download.immediatUnload) {
        auto bundle = platform::ContentBundle::LoadFromFile(download.handler->path());
        if (!bundle) {
            // Whole by its size but not a bundle: it would never load, so it is not kept.
            ForgetBrokenFile(fileName);
            AddNotFound(name);
            isDownLoadError = true;
            return;
        }
        auto record = std::make_shared<DownloadedAssetBundle>();
        record->assetBundle = std::move(bundle);
        downloadedAssetBundleDic[name] = std::move(record);
    }
    AssetBundleUtility::AddFileExists(fileName);
}

// Only a time-out leaves an entry here, so finished and hard-failed names return at once. The
// first time-out enters retry 0 and raises it to 1, the second raises it to 2, and the third finds
// 2 and gives up: three requests in all.
void AssetBundleManager::Retry(const std::string& name, bool immediatUnload) {
    auto it = downloadingError.find(name);
    if (it == downloadingError.end()) return;
    if (it->second.retry < DownLoadingError::maxRetryCount) {
        ++it->second.retry;
        StartDownLoad(name, immediatUnload);
        return;
    }
    AddNotFound(name);
    isDownLoadError = true;
}

void AssetBundleManager::StartDownLoad(const std::string& name, bool immediatUnload) {
    if (auto loaded = downloadedAssetBundleDic.find(name); loaded != downloadedAssetBundleDic.end()) {
        ++loaded->second->referencedCount;
        return;
    }
    if (IsDownloading(name)) return;
    const auto fileName = AssetBundleUtility::LocalFileName(name);
    const std::string path = fileName ? AssetBundleUtility::LocalStorageFilePath(*fileName) : std::string();
    const std::string url = AssetBundleUtility::DownLoadURL(name);
    if (path.empty() || url.empty()) {
        // No safe file name or no address: the download fails for good before it starts.
        AddNotFound(name);
        downloadingError.erase(name);
        isDownLoadError = true;
        return;
    }
    Utility::ClrateDirectory(AssetBundleUtility::LocalFolderPath());
    AssetBundleDownLoading download;
    // The request writes through a reference to the handler. The handler sits on the heap behind a
    // unique_ptr, so moving the record into the vector, or the vector growing, does not change its
    // address.
    download.handler =
        std::make_unique<FileDownloadHandler>(*fileName, path, AssetBundleUtility::ListedSize(name));
    download.request =
        http_->GetStream(Utility::UrlAddTimeStamp(url), *download.handler, FileDownloadHandler::kBufferSize);
    // Each attempt gets a new start time, so a retry has the full 60 seconds again.
    download.downLoadingTime = GetRuntime()->Time();
    download.immediatUnload = immediatUnload;
    downloading.emplace_back(name, std::move(download));
}

AssetBundleManager::Downloading::iterator AssetBundleManager::FindDownloading(const std::string& name) {
    return std::find_if(downloading.begin(), downloading.end(),
                        [&](const auto& entry) { return entry.first == name; });
}

bool AssetBundleManager::IsDownloading(const std::string& name) const {
    return std::any_of(downloading.begin(), downloading.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

bool AssetBundleManager::IsNotFoundFile(const std::string& name) const {
    return std::find(lstNotFoundFiles.begin(), lstNotFoundFiles.end(), name) != lstNotFoundFiles.end();
}

// Only adds to the queue; the request starts in a later StartQueued. queueIndex_ answers whether a
// name is queued without walking the list.
void AssetBundleManager::DownLoadAsync(const std::string& name, bool immediatUnload) {
    if (queueIndex_.count(name) || downloadedAssetBundleDic.count(name) || IsDownloading(name) ||
        AssetBundleUtility::IsFileExists(name))
        return;
    dicDownLoadQue.emplace_back(name, immediatUnload);
    queueIndex_[name] = std::prev(dicDownLoadQue.end());
}

void AssetBundleManager::LoadAssetBundle(const std::string& name) {
    if (auto loaded = downloadedAssetBundleDic.find(name); loaded != downloadedAssetBundleDic.end()) {
        ++loaded->second->referencedCount;
        return;
    }
    // Callers that arrive during a file load share it and are counted in its record; LoadFromFile
    // hands the count over.
    if (auto running = loading.find(name); running != loading.end()) {
        ++running->second.referencedCount;
        return;
    }
    const auto fileName = AssetBundleUtility::LocalFileName(name);
    const std::string path = fileName ? AssetBundleUtility::LocalStorageFilePath(*fileName) : std::string();
    if (path.empty()) {
        AddNotFound(name);
        return;
    }
    AssetBundleDownLoading record;
    record.load = platform::ContentBundle::LoadFromFileAsync(path);
    // Copied before the record is moved away. The routine and the record then share one request,
    // which is how the routine later recognises its own record.
    auto request = record.load;
    loading.emplace(name, std::move(record));
    StartRoutine(LoadFromFile(name, *fileName, std::move(request)));
}

// The strings are taken by value because the coroutine goes on after its caller has returned, when
// references could dangle.
platform::Routine AssetBundleManager::LoadFromFile(
    std::string name, std::string fileName,
    std::shared_ptr<platform::LoadRequest<platform::ContentBundle>> request) {
    while (!request->isDone) co_await platform::NextFrame();
    // After a reset, a new load may already stand under the same name. Comparing the request as
    // well as the name keeps an old routine from taking the newer load's record.
    auto record = loading.find(name);
    if (record == loading.end() || record->second.load != request) {
        // Forgotten by a reset while it ran.
        if (request->result) request->result->Unload(true);
        co_return;
    }
    // One for the caller that started the load plus those that joined it: two calls in one frame
    // give 1 + 1 = 2. Read before the erase, which destroys the record.
    const int references = 1 + record->second.referencedCount;
    loading.erase(record);
    if (!request->result) {
        ForgetBrokenFile(fileName);
        AddNotFound(name);
        co_return;
    }
    auto& loaded = downloadedAssetBundleDic[name];
    if (loaded) {
        // A download for a waiting feature finished and loaded it meanwhile: one copy is kept.
        loaded->referencedCount += references;
        request->result->Unload(false);
        co_return;
    }
    loaded = std::make_shared<DownloadedAssetBundle>();
    loaded->assetBundle = request->result;
    loaded->referencedCount = references;
}

// Dropping the entry from the present list matters as much as deleting the file: while it is
// listed, DownLoadAsync refuses to fetch the name again.
void AssetBundleManager::ForgetBrokenFile(const std::string& fileName) {
    auto& present = AssetBundleUtility::fileExists;
    present.erase(std::remove(present.begin(), present.end(), fileName), present.end());
    Utility::DeleteFile(AssetBundleUtility::LocalStorageFilePath(fileName));
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name, bool isForceUnload) {
    auto it = downloadedAssetBundleDic.find(name);
    if (it == downloadedAssetBundleDic.end() || downloadingError.count(name)) return;
    DownloadedAssetBundle& record = *it->second;
    if (isForceUnload) {
        if (record.assetBundle) record.assetBundle->Unload(true);
        downloadedAssetBundleDic.erase(it);
        return;
    }
    --record.referencedCount;
    // The text is looked for anywhere in the name, so "voice_sound" stays loaded too, and its
    // count may drop below zero. Unload(false) leaves objects already taken from the bundle
    // usable.
    if (record.referencedCount == 0 && name.find("sound") == std::string::npos) {
        if (record.assetBundle) record.assetBundle->Unload(false);
        downloadedAssetBundleDic.erase(it);
    }
}

void AssetBundleManager::DownLoadInit() {
    isDownLoadError = false;
    AssetBundleUtility::ClearFileExists();
    dicDownLoadQue.clear();
    queueIndex_.clear();
    lstNotFoundFiles.clear();
    downloadingError.clear();
    // Requests are aborted and their handlers closed before the records that own both are
    // destroyed.
    for (auto& [name, download] : downloading) {
        download.request->Abort();
        download.handler->FailedFinish();
    }
    downloading.clear();
    // This does not stop the routines that wait for file loads. Each finds its record gone when
    // its request is done, and unloads the result itself.
    loading.clear();
    for (auto& [name, record] : downloadedAssetBundleDic) {
        if (record->assetBundle) record->assetBundle->Unload(true);
    }
    downloadedAssetBundleDic.clear();
}

void AssetBundleManager::LoadOchimodoriLocalAssetVerssionLoad() {
    const std::string folder = AssetBundleUtility::LocalFolderPath();
    auto text = Utility::LoadCFile(folder + "/" + AssetBundleUtility::kVersionFileName, true);
    // Without a text nothing changes. The folder scan below runs only when a text was read but did
    // not parse.
    if (!text) return;
    if (auto list = AssetBundleHashDataList::Parse(*text)) {
        const auto hashes = list->HashByName();
        const auto sizes = list->SizeByName();
        AssetBundleUtility::SetBundlHashDictionary(hashes);
        AssetBundleUtility::SetBundlSizeDictionary(sizes);
        AssetBundleUtility::AddFileExists(AssetBundleUtility::CompleteFilesOnDisk(hashes, sizes));
        return;
    }
    // Without a readable list every whole file in the folder is taken as present, under its own name.
    std::vector<std::string> present;
    for (const std::string& path : Utility::GetFiles(folder, "").value_or(std::vector<std::string>{})) {
        std::string file = Utility::GetFileName(path);
        // The length test keeps the subtraction from wrapping and wants at least one character
        // before the suffix: "hc.part" has 7, so the tail from index 2 is compared.
        const bool partial =
            file.size() > 5 && file.compare(file.size() - 5, 5, AssetBundleUtility::kPartSuffix) == 0;
        if (!partial) present.push_back(std::move(file));
    }
    AssetBundleUtility::AddFileExists(present);
}

}  // namespace morvane
