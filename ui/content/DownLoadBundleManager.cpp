/*
 * Runs the content update at login: it fetches the version list, compares it with the files on
 * disk, asks the player about the download, queues the missing bundles and reports the outcome
 * through one callback. DownLoadAssetBundle starts the Update routine, the dialog's answer arrives
 * in OnAnswer, and Finish waits for the store and writes the local version file last. The parsed
 * list, the names to download and the number queued are kept as members, because they are handed
 * from one step to the next across frames. Failures go through ShowFailed, which answers false.
 */
#include "ui/content/DownLoadBundleManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/ClientBase.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "core/WorkerThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/AssetBundleUtility.h"
#include "ui/content/ImageLoder.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

std::string VersionFilePath() {
    return AssetBundleUtility::LocalFolderPath() + "/" + AssetBundleUtility::kVersionFileName;
}

}  // namespace

DownLoadBundleManager::DownLoadBundleManager() = default;

DownLoadBundleManager::DownLoadBundleManager(std::string name) : SceneObject(std::move(name)) {}

DownLoadBundleManager::~DownLoadBundleManager() = default;

void DownLoadBundleManager::OnFirstFrame() {
    if (auto* gauge = guageDownloadProgress.Get()) gauge->SetFillAmount(0);
}

void DownLoadBundleManager::OnFrame() {
    // Update only waits for the request to be done; the client is driven from here, for as long as
    // the request is held.
    if (request_ && http_) http_->Step();
}

void DownLoadBundleManager::ClearCache() {
    if (AssetBundleManager* store = AssetBundleManager::Instance()) store->DownLoadInit();
}

// Takes 0 to 100. The gauge gets the exact fraction and the text is rounded up, so 33.3 fills
// 0.333 and shows 34.
void DownLoadBundleManager::UpdateProgress(float percent) {
    if (auto* gauge = guageDownloadProgress.Get()) gauge->SetFillAmount(percent / 100.0f);
    if (auto* text = textDownloadProgress.Get()) {
        const std::string format = kProgressFormat;
        const size_t at = format.find("{0}");
        // Skips the three characters of "{0}", which the format has to contain.
        text->SetText(format.substr(0, at) + std::to_string(static_cast<int>(std::ceil(percent))) +
                      format.substr(at + 3));
    }
}

void DownLoadBundleManager::DownLoadAssetBundle(OnDownLoaded callback) {
    UpdateProgress(0);
    ClearCache();
    downLoadCount = 0;
    if (ImageLoder* images = ImageLoder::Instance()) images->UnloadChache();
    if (AudioManager* audio = AudioManager::Instance()) audio->UnLoad();
    Utility::ClrateDirectory(AssetBundleUtility::LocalFolderPath());
    // Stored before the routine starts, since Update can already end in a failure that is reported
    // through it.
    onDownLoaded = std::move(callback);
    StartRoutine(Update());
}

platform::Routine DownLoadBundleManager::Update() {
    // The master tables may still be being written by the worker.
    while (WorkerThreadQueue::Instance().ExistQueueEvent()) co_await platform::NextFrame();
    const std::string base = AssetBundleUtility::DownLoadURL(AssetBundleUtility::kVersionFileName);
    if (!http_) http_ = std::make_unique<platform::HttpClient>(ClientBase::Configured().caFile);
    // Without a base address there is no request, which is then handled like a failed fetch.
    request_ = base.empty() ? nullptr : http_->GetText(Utility::UrlAddTimeStamp(base));
    if (request_) {
        while (!request_->IsDone()) co_await platform::NextFrame();
    }
    const bool fetched = request_ && request_->Result().state == platform::HttpState::Done;
    std::optional<AssetBundleHashDataList> list;
    if (fetched) list = AssetBundleHashDataList::Parse(request_->Result().body);
    // Dropped only after the body has been parsed; from here on OnFrame stops stepping the client.
    request_.reset();
    if (!list) {
        ShowFailed();
        co_return;
    }
    hashDataList = std::move(*list);
    // Set before the loop below, whose LocalFileName check resolves names through these hashes.
    AssetBundleUtility::SetBundlHashDictionary(hashDataList.HashByName());
    AssetBundleUtility::SetBundlSizeDictionary(hashDataList.SizeByName());

    int64_t totalSize = 0;
    // Finish waits for the names in this list even when nothing is offered, so names from an
    // earlier run must not remain.
    lstDownLoadFiles.clear();
    for (const AssetBundleHashData& entry : Compare()) {
        // An entry that can never be stored is not offered: a feature asking for it gets null.
        if (!entry.download || !AssetBundleUtility::LocalFileName(entry.assetBundleName)) continue;
        lstDownLoadFiles.push_back(entry.assetBundleName);
        totalSize += entry.assetBundleSize;
    }
    if (lstDownLoadFiles.empty()) {
        GameData::Instance().enableDownloadBundle = true;  // until the app ends; not stored
        // Finish still runs with nothing to fetch: it loads the voice, writes the version file and
        // calls back.
        StartRoutine(Finish());
        co_return;
    }
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) {
        // Without a popup to ask through, the answer counts as no, and OnAnswer stores the switch
        // as off.
        OnAnswer(false);
        co_return;
    }
    // The player may answer after this object is gone; the reference then tests false and the
    // answer is dropped.
    platform::Ref<DownLoadBundleManager> self = RefAs<DownLoadBundleManager>();
    popups->ShowDialogDownLoadComf(totalSize, [self](bool ok) {
        if (self) self->OnAnswer(ok);
    });
}

// Returns the bundles to offer and marks whole files as present. If the list holds A and B and the
// folder holds A and an unlisted C, a new version returns B and deletes C; the same version
// returns nothing and keeps C.
std::vector<AssetBundleHashData> DownLoadBundleManager::Compare() {
    std::vector<AssetBundleHashData> candidates = hashDataList.assetBundleHashDatas;
    std::optional<AssetBundleHashDataList> local;
    if (AssetBundleUtility::IsExistsLocalVersionFile()) {
        if (auto text = Utility::LoadCFile(VersionFilePath(), true))
            local = AssetBundleHashDataList::Parse(*text);
    }
    if (!local) return candidates;  // first start, or a list that does not read: nothing deleted
    std::vector<std::string> present;
    const bool sameVersion = local->time == hashDataList.time;
    for (const std::string& path :
         Utility::GetFiles(AssetBundleUtility::LocalFolderPath(), "").value_or(std::vector<std::string>{})) {
        const std::string file = Utility::GetFileName(path);
        // The version file matches no bundle hash and would otherwise be deleted as unlisted when
        // the version changes.
        if (file == AssetBundleUtility::kVersionFileName) continue;
        auto listed = std::find_if(candidates.begin(), candidates.end(),
                                   [&](const AssetBundleHashData& c) { return c.assetBundleHash == file; });
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        // The end test comes first, as the entry must not be read without a match. An entry
        // without a listed size accepts a file of any size.
        const bool whole =
            listed != candidates.end() && !ec &&
            (listed->assetBundleSize <= 0 || static_cast<int64_t>(size) == listed->assetBundleSize);
        if (whole) {
            present.push_back(file);
            candidates.erase(listed);
        } else if (!sameVersion) {
            Utility::DeleteFile(path);
        }
    }
    // AddFileExists replaces the list, so an empty result is not passed on and leaves the list as
    // it is.
    if (!present.empty()) AssetBundleUtility::AddFileExists(present);
    // With the same version nothing more is fetched now: what is missing comes on first use.
    if (sameVersion) candidates.clear();
    return candidates;
}

void DownLoadBundleManager::OnAnswer(bool download) {
    GameData& game = GameData::Instance();
    game.enableDownloadBundle = download;
    game.Save();
    if (!download) {
        // Declining is not a failure, so the callback gets true. No version file is written on
        // this path.
        if (onDownLoaded) onDownLoaded(true);
        return;
    }
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(0);
    if (AssetBundleManager* store = AssetBundleManager::Instance()) {
        for (const std::string& name : lstDownLoadFiles) {
            store->DownLoadAsync(name, true);
            // Counts what was queued, as the base for the percentage in Finish. Without a store
            // nothing is queued, and Finish reports the failure.
            ++downLoadCount;
        }
    }
    StartRoutine(Finish());
}

platform::Routine DownLoadBundleManager::Finish() {
    // Without a player record the title reports it once the update is done.
    const userData* user = GameData::Instance()._userData.get();
    int memberId = user ? user->memberId : 0;
    // The member of the card chosen for the home screen takes precedence over the record's own; if
    // neither is above 0, no voice is loaded.
    if (user && user->oshiIdolCardHome && user->oshiIdolCardHome->memberId > 0)
        memberId = user->oshiIdolCardHome->memberId;
    if (memberId > 0) {
        if (AudioManager* audio = AudioManager::Instance()) audio->LoadMemberVoice(memberId);
    }
    // Looks the store up on each call, since it may disappear between frames. An error also ends
    // the wait, even with entries still queued.
    auto downloading = [] {
        AssetBundleManager* store = AssetBundleManager::Instance();
        return store && store->GetDownLoadQueCount() > 0 && !store->isDownLoadError;
    };
    while (downloading()) {
        // Started downloads count as done; nothing queued by this update shows 0 %.
        const int queued = AssetBundleManager::Instance()->GetDownLoadQueCount();
        // With 8 queued by this update and 6 left, this gives 25. Other requests can make the
        // queue longer than the count, such as 10 against 8, and the negative result is then shown
        // as 0.
        const float percent = downLoadCount > 0 ? (downLoadCount - queued) * 100.0f / downLoadCount : 0.0f;
        UpdateProgress(std::max(percent, 0.0f));
        co_await platform::NextFrame();
    }
    AssetBundleManager* store = AssetBundleManager::Instance();
    if (!store || store->isDownLoadError) {
        ShowFailed();
        co_return;
    }
    UpdateProgress(100);
    co_await platform::Wait(0.5f);
    // An empty queue means that the downloads have started, not that they are complete, so the
    // files themselves are awaited next.
    if (auto* text = textDownloadProgress.Get()) text->SetText(kUpdatingText);
    while (!DownloadCheck()) co_await platform::NextFrame();
    // DownloadCheck also ends the wait on an error or a lost store, so both are tested again
    // before the version file is written.
    store = AssetBundleManager::Instance();
    if (!store || store->isDownLoadError) {
        ShowFailed();
        co_return;
    }
    // Written last, once every listed download is whole on disk, so an update cut short is taken up
    // again at the next login.
    Utility::DeleteFile(VersionFilePath());
    // Compare reads this file at the next update and takes its time as the local version.
    Utility::SaveCFile(VersionFilePath(), hashDataList.ToJson(), true);
    if (onDownLoaded) onDownLoaded(true);
}

bool DownLoadBundleManager::DownloadCheck() const {
    AssetBundleManager* store = AssetBundleManager::Instance();
    if (!store || store->isDownLoadError) return true;
    // True for an empty list, so an update with nothing to fetch passes straight through.
    return std::all_of(lstDownLoadFiles.begin(), lstDownLoadFiles.end(),
                       [](const std::string& name) { return AssetBundleUtility::IsFileExists(name); });
}

// Reports false once the player has closed the dialog, or at once when there is no popup to show
// it.
void DownLoadBundleManager::ShowFailed() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) {
        if (onDownLoaded) onDownLoaded(false);
        return;
    }
    platform::Ref<DownLoadBundleManager> self = RefAs<DownLoadBundleManager>();
    popups->ShowDialogOK(
        kFailedTitle, kFailedText,
        [self] {
            if (self && self->onDownLoaded) self->onDownLoaded(false);
        },
        false);
}

}  // namespace morvane
