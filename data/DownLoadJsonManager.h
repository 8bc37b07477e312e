#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/runtime/SingleInstance.h"

namespace platform {
class HttpClient;
}

namespace morvane {

class JSONObject;

// Collects one downloaded file in memory.
class JsonFileDownloadHandler : public platform::HttpReceiver {
public:
    // The size of the receive buffer handed to the HTTP client for this download.
    explicit JsonFileDownloadHandler(size_t receiveBufferSize) : bufferSize_(receiveBufferSize) {}

    bool ReceiveData(const uint8_t* data, size_t length) override;
    void CompleteContent() override { closed_ = true; }
    void FailedContent() override { FailedFinish(); }
    // Ends the stream; the bytes received so far stay readable.
    void FailedFinish() { closed_ = true; }
    // The received bytes as text.
    const std::string& GetText() const { return ms; }
    size_t BufferSize() const { return bufferSize_; }

private:
    std::string ms;
    size_t bufferSize_;
    bool closed_ = false;
};

// Fills the cached master tables from enciphered files, one per table, instead of from getMasterData
// replies. Every file of a run downloads in parallel; each is deciphered and parsed on a worker and
// applied to the table of its name on the main thread, which marks it for the store's next save (the
// run itself writes no file). The first failure, time-out or loss of the network stops every download
// still running and ends the run with one callback.
class DownLoadJsonManager : public platform::SingleInstance<DownLoadJsonManager> {
public:
    using OnDownLoadFinish = std::function<void(bool isSave, bool isError)>;

    static constexpr size_t kReceiveBufferSize = 262144;
    // Frame-time seconds a download may run.
    static constexpr float kTimeOutSec = 60.0f;

    struct JsonDownLoad {
        std::unique_ptr<JsonFileDownloadHandler> handler;
        std::unique_ptr<platform::HttpRequest> request;
        // The frame time when the request started.
        float downLoadingTime = 0;
        bool IsTimeOut(float frameTime) const { return frameTime - downLoadingTime >= kTimeOutSec; }
    };

    DownLoadJsonManager();
    ~DownLoadJsonManager() override;

    // The pass phrase that deciphers the files; it is held in memory only.
    void SetPassKey(std::string key) { passKey = std::move(key); }
    // The file addresses of the next run: the non-empty "url" texts of "masterUrlList", in order. Each
    // address ends in its table's name followed by ".mvk".
    bool SetMasterList(const JSONObject& json);
    // Starts a run. Without a list the callback gets (false, false) at once; a run ends with (whether a
    // table was applied, false), or with (false, true) on an error.
    void DownLoadMaster(OnDownLoadFinish onDownLoadFinish);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetMaster(const std::string& name, std::string text);
    void OnMasterParsed(const std::string& name, const JSONObject* json);
    // Stops every running download and ends the run with an error.
    void Abort();
    void Finish(bool save, bool error);

    // Declared first so that it outlives the requests below.
    std::unique_ptr<platform::HttpClient> http_;
    bool enableDownLoad = false;
    std::string passKey;
    bool isSave = false;
    std::optional<std::vector<std::string>> mstLists;
    std::map<std::string, JsonDownLoad> downloadMasters;
    // Tables being deciphered and applied.
    std::vector<std::string> setMstLists;
    OnDownLoadFinish onDownLoadFinish;
};

}  // namespace morvane
