#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform {

class HttpClient;
struct HttpClientAccess;
struct HttpTransfer;

// Final states of a transfer. Done: a reply below status 400. Failed: a connection error, a status of
// 400 or above, or a data error (the receiver refused a chunk). Disposed: the time-out and every other
// end (aborted, disposed, the client closed); its status is -1.
enum class HttpState { Running, Done, Failed, Disposed };

struct HttpResult {
    HttpState state = HttpState::Running;
    // HTTP status of the reply; 0 when none arrived; -1 once disposed.
    int64_t status = 0;
    // Done: the reply body as received (a streamed GET leaves it empty: the receiver had the bytes).
    std::string body;
    // Failed and Disposed: what went wrong, never containing a body.
    std::string error;

    std::span<const uint8_t> Bytes() const {
        return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
    }
};

// Receives a streamed GET on the main thread, inside HttpClient::Step. From inside these calls a
// receiver may Abort its own request but must not dispose or destroy any request.
class HttpReceiver {
public:
    virtual ~HttpReceiver() = default;
    // Once, before the first chunk, when the reply announces its length.
    virtual void ReceiveContentLength(uint64_t length) { (void)length; }
    // One chunk; false stops the transfer as a data error.
    virtual bool ReceiveData(const uint8_t* data, size_t length) = 0;
    // After the last chunk of a transfer that ended Done.
    virtual void CompleteContent() {}
    // When the transfer ends Failed or Disposed by itself (not by the caller's Abort or Dispose).
    virtual void FailedContent() {}
};

// One transfer, owned by the caller. Results arrive in HttpClient::Step on the main thread; every
// operation is main-thread only. Destroying it disposes it.
class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return result_.state != HttpState::Running; }
    const HttpResult& Result() const { return result_; }

    // Runs once, in the Step that finishes the transfer by itself; set it before that Step.
    void OnFinished(std::function<void(HttpRequest&)> callback) { onFinished_ = std::move(callback); }

    // Stops a running transfer: Disposed with "aborted"; the receiver hears nothing more.
    void Abort();
    // Releases the transfer's resources; a running transfer ends as by Abort.
    void Dispose();

private:
    friend class HttpClient;
    friend struct HttpClientAccess;
    HttpRequest(HttpClient* client, uint64_t id);

    void Finish(HttpState state, int64_t status, std::string error);
    void Release();

    HttpClient* client_;
    uint64_t id_;
    HttpResult result_;
    std::unique_ptr<HttpTransfer> transfer_;
    std::function<void(HttpRequest&)> onFinished_;
};

}  // namespace platform
