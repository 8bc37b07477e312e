#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/JSONObject.h"
#include "core/Protocol.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class HttpClient;
}

namespace morvane {

// The HTTP transport of the game-server client. Commands are queued with their callback and sent one
// at a time as an enciphered JSON POST; a reply is deciphered and parsed on a worker task and read by
// its command on the main thread. Callbacks run on the main thread in the order the commands were
// sent, so an older reply never overwrites what a newer one brought. While the player is logged in
// and nothing has been queued for TimeprocSec, the keep-alive timeProc goes out by itself. There is no
// automatic retry. Bodies, tokens and keys are never logged.
class ClientBase : public platform::SceneObject {
public:
    enum RESULTTYPE : int32_t { SUCCESS = 0, API_FIALED = 1, WWW_FAILED = 2, WWW_TIMEOUT = 3, REDIRECT = 4 };
    // Runs once per queued command, on the main thread, with the object that was queued.
    using OnResultDelegate =
        std::function<void(RESULTTYPE result, const std::shared_ptr<Protocol>& protocol)>;

    // The outcome of one transfer, waiting for the next frame step.
    struct RequestResult {
        enum RESULT_TYPE : int32_t { BUSY = 0, DONE = 1, FAIL = 2, DISPOSE = 3 };
        RESULT_TYPE resultType = BUSY;
        int64_t responseCode = -1;
        // The reply body for DONE, the HTTP client's error text otherwise.
        std::string result;
    };

    // One queued command.
    struct API {
        enum class Stage { Queued, InFlight, Reported, Parsed };
        std::shared_ptr<Protocol> protocol;
        OnResultDelegate onResult;
        bool isFiniehd = false;
        // Written by the reply worker only, read on the main thread after the worker has posted back.
        std::unique_ptr<JSONObject> json;
        Stage stage = Stage::Queued;
        RESULTTYPE reported = API_FIALED;  // for Stage::Reported

        // Runs the callback (when there is one) and marks the entry finished.
        void Finish(RESULTTYPE result);
        // Lets the command read the parsed reply and reports what came of it.
        void OnParseFinish();
    };

    // What the program gives at start from its settings: the server pass phrase, the extra CA file
    // for HTTPS and the device model reported when a player is created.
    struct Settings {
        std::string passKey;
        std::string caFile;
        std::string deviceModel;
    };
    static void Configure(Settings settings);
    static const Settings& Configured();

    static constexpr std::string_view kDefaultVersion = "1.0.0";
    // A reply above this size fails as WWW_FAILED before it is read whole.
    static constexpr uint64_t kMaxReplyBytes = 8 * 1024 * 1024;

    ClientBase();
    ~ClientBase() override;

    // Queues a command whose request has been built (false, and nothing queued, for one without).
    bool RequestAPI(std::shared_ptr<Protocol> protocol, OnResultDelegate onResult);
    // Device key and token longer than 4 characters and a user id above 0.
    static bool IsLogin();
    // Queues the keep-alive; false when not logged in or its request cannot be built.
    bool TimeProc(OnResultDelegate onResult);
    // Starts the transfer of currentAPI; false (after reporting WWW_FAILED) when the request cannot be
    // built.
    bool RequestWWW(const std::string& name, const std::string& text);

    // The game server: host, optional port and the path "mjg", from the settings when the client is
    // made; replaced by a redirect.
    std::string serverURL;
    std::string version{kDefaultVersion};
    float TimeoutSec = 10.0f;
    float TimeprocSec = 30.0f;
    float timeprocWait = 0.0f;
    // Request logging: always off, so the hooks below do nothing; bodies, tokens and keys are never
    // logged.
    bool saveLog = false;
    std::deque<std::shared_ptr<API>> queueAPI;
    std::shared_ptr<API> currentAPI;
    std::optional<RequestResult> requestResult;

    bool IsSvaeLog() const { return saveLog; }
    // The logging hooks of a transfer: when it starts, and the log file of its request and reply.
    void OnRequestWWW(const std::string& name) { (void)name; }
    void SaveLogFile() {}
    void AppendLog(const std::string& line) { (void)line; }

    // Runs the decipher-and-parse task of a reply; the worker pool unless a test holds the tasks.
    std::function<void(std::function<void()>)> replyWorker;

protected:
    virtual std::string PassKey() const = 0;
    void OnFrame() override;

private:
    platform::Routine RequestPost(std::string address, std::string body);
    void OnRequestDone(const std::shared_ptr<API>& api, RequestResult outcome, std::string passKey);
    void Report(const std::shared_ptr<API>& api, RESULTTYPE result);
    // Runs the callbacks of the finished entries at the head of the send order.
    void Deliver();
    static void OnTimeProcResult(RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);

    std::unique_ptr<platform::HttpClient> http_;
    // Entries sent and not yet handed to their callback, in send order.
    std::deque<std::shared_ptr<API>> sent_;
};

}  // namespace morvane
