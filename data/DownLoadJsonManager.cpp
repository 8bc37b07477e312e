/*
 * Runs a batch of table downloads from the frame loop. DownLoadMaster opens one request per
 * address and OnFrame watches them; a finished file goes through SetMaster to a worker and comes
 * back to the main thread in OnMasterParsed. A table's name moves from downloadMasters to
 * setMstLists on the way, and the run succeeds once both are empty. Request errors, time-outs and
 * a lost network all go through Abort.
 */
#include "data/DownLoadJsonManager.h"

#include <algorithm>

#include "core/JSONObject.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "data/RecordFields.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"

namespace morvane {

namespace {

// The table a file address names: its last path segment without ".mvk".
std::string TableName(const std::string& url) {
    // With no slash, npos + 1 wraps to 0 and the whole text is used. "master/mstIconList.mvk"
    // gives "mstIconList".
    std::string name = url.substr(url.find_last_of('/') + 1);
    constexpr std::string_view extension = ".mvk";
    if (name.size() >= extension.size() && name.ends_with(extension))
        name.resize(name.size() - extension.size());
    return name;
}

}  // namespace

bool JsonFileDownloadHandler::ReceiveData(const uint8_t* data, size_t length) {
    if (!closed_) ms.append(reinterpret_cast<const char*>(data), length);
    return true;
}

DownLoadJsonManager::DownLoadJsonManager() = default;

DownLoadJsonManager::~DownLoadJsonManager() = default;

// The client must exist before the first frame or run, since both use http_ unchecked.
void DownLoadJsonManager::OnCreate() {
    MakePersistent();
    http_ = std::make_unique<platform::HttpClient>();
}

bool DownLoadJsonManager::SetMasterList(const JSONObject& json) {
    std::vector<std::string> urls;
    for (const auto& element : RecordFields::Elements(json.GetField("masterUrlList"))) {
        if (!element) continue;
        std::string url = element->GetString("url", "");
        if (!url.empty()) urls.push_back(std::move(url));
    }
    // A list without usable addresses still counts as a list: its run ends on the next frame, not
    // inside DownLoadMaster.
    mstLists = std::move(urls);
    return true;
}

void DownLoadJsonManager::DownLoadMaster(OnDownLoadFinish onFinish) {
    onDownLoadFinish = std::move(onFinish);
    isSave = false;
    if (!mstLists) {
        if (onDownLoadFinish) onDownLoadFinish(false, false);
        return;
    }
    downloadMasters.clear();
    // An aborted run can leave names here, and OnFrame would skip a new download of the same name.
    setMstLists.clear();
    const float now = GetRuntime()->Time();
    for (const std::string& url : *mstLists) {
        JsonDownLoad download;
        // The request keeps using this handler, so it lives on the heap, where its address
        // survives the move into the map.
        download.handler = std::make_unique<JsonFileDownloadHandler>(kReceiveBufferSize);
        // The address list announces no sizes, so a file may bring at most the client's ceiling.
        download.request = http_->GetStream(url, *download.handler, download.handler->BufferSize(), 0,
                                            platform::HttpClient::kMaxBodyBytes);
        download.downLoadingTime = now;
        downloadMasters[TableName(url)] = std::move(download);
    }
    // The addresses are used up, but the optional stays set: another run without a new list finds
    // nothing to load and ends on its first frame.
    mstLists->clear();
    enableDownLoad = true;
}

void DownLoadJsonManager::OnFrame() {
    http_->Step();
    if (!enableDownLoad) return;
    if (downloadMasters.empty() && setMstLists.empty()) {
        Finish(isSave, false);
        return;
    }
    // Tested after the check for the end, so a run with nothing left to do still succeeds when the
    // network has just gone.
    if (!platform::Reachability::IsReachable()) {
        Abort();
        return;
    }
    const float now = GetRuntime()->Time();
    // Names are collected and erased after the loop, because erasing an entry inside it would
    // invalidate the iterator in use.
    std::vector<std::string> finished;
    for (auto& [name, download] : downloadMasters) {
        if (std::find(setMstLists.begin(), setMstLists.end(), name) != setMstLists.end()) continue;
        if (download.request->IsDone()) {
            // Anything but a complete reply (a connection, status or data error, or an end without
            // data) fails the run.
            if (download.request->Result().state != platform::HttpState::Done) {
                // Abort empties the map being walked, so the loop must be left at once.
                Abort();
                return;
            }
            SetMaster(name, download.handler->GetText());
            isSave = true;
            finished.push_back(name);
        } else if (download.IsTimeOut(now)) {
            Abort();
            return;
        }
    }
    for (const std::string& name : finished) downloadMasters.erase(name);
}

void DownLoadJsonManager::SetMaster(const std::string& name, std::string text) {
    // Entered before the worker starts: the download is erased this frame, and without the name
    // here the run would look finished while the file is still being deciphered.
    setMstLists.push_back(name);
    platform::Ref<DownLoadJsonManager> self = RefAs<DownLoadJsonManager>();
    // The worker gets copies of the text and the pass phrase and touches no member. The manager
    // may be gone when the result returns, hence the check on self.
    platform::RunOnWorker([self, name, text = std::move(text), key = passKey] {
        std::shared_ptr<JSONObject> json;
        if (std::optional<std::string> plain = Utility::Decrypt(text, key)) json = JSONObject::Create(*plain);
        platform::PostToMain([self, name, json] {
            if (DownLoadJsonManager* manager = self.Get()) manager->OnMasterParsed(name, json.get());
        });
    });
}

// A null json means the file gave no readable data; its table is neither changed nor marked, but
// the name is still removed so that the run can end.
void DownLoadJsonManager::OnMasterParsed(const std::string& name, const JSONObject* json) {
    if (json) {
        MasterData& store = MasterData::Instance();
        if (IJsonBasedObjectList* table = store.Get(name)) table->ParseJSON(json);
        store.AddSaveMstList(name);
    }
    if (auto it = std::find(setMstLists.begin(), setMstLists.end(), name); it != setMstLists.end()) {
        setMstLists.erase(it);
    }
}

void DownLoadJsonManager::Abort() {
    for (auto& [name, download] : downloadMasters) {
        download.request->Abort();
        download.handler->FailedFinish();
    }
    downloadMasters.clear();
    Finish(false, true);
}

void DownLoadJsonManager::Finish(bool save, bool error) {
    // Off first: the callback may start the next run.
    enableDownLoad = false;
    if (onDownLoadFinish) onDownLoadFinish(save, error);
}

}  // namespace morvane
