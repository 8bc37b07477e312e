/*
 * Runs HTTP transfers on one curl multi handle, with progress made only inside Step. Begin
 * registers a request under an id, configures a curl handle for it and adds it to the multi
 * handle; a request that fails on the way is queued instead. Step drives curl, turns each finished
 * transfer into a final state, and only then runs the callbacks. Between these stages requests are
 * passed on as ids and looked up again, because a receiver or callback may destroy any request.
 * The callers own the requests, and the client keeps plain pointers to them.
 */
#include "platform/net/HttpClient.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/net/HttpTransfer.h"

namespace platform {
namespace {

// A line break inside a header name or value would let one header turn into several on the wire,
// so Begin turns such a header down.
bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Hands the connection the client's trust store: the system's authorities and the extra ones, loaded
// once per client instead of once per connection.
CURLcode UseTrustStore(CURL*, void* sslContext, void* store) {
    // A null store means the extra file did not load; the error returned here makes curl give up
    // the connection instead of using other authorities.
    if (!store) return CURLE_SSL_CACERT_BADFILE;
    // The set1 form takes its own reference, so the client still holds one and releases it in its
    // destructor.
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

// Marks the transfer as being inside a receiver call and clears the mark on every return path. It
// holds a reference, so the transfer must still exist when the scope ends.
struct CallbackScope {
    explicit CallbackScope(HttpTransfer& t) : transfer(t) { transfer.inCallback = true; }
    ~CallbackScope() { transfer.inCallback = false; }
    HttpTransfer& transfer;
};

constexpr const char* kTooLarge = "the reply is larger than allowed";

}  // namespace

// What Begin needs for one transfer. The url and header pointers are borrowed from the caller and
// are used only until Begin returns; the defaults describe a GET that gathers its body without a
// time limit.
struct HttpClient::Start {
    const std::string* url;
    std::string postBody;
    const HttpHeader* header = nullptr;
    bool post = false;
    HttpReceiver* receiver = nullptr;
    size_t bufferSize = 0;
    int timeoutSeconds = 0;
    uint64_t maxBodyBytes = kMaxBodyBytes;
};

// The multi handle and trust store are owned here and freed by the client's destructor; the
// requests in the map are not owned.
struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::string extraCaFile;
    // The system's authorities plus the extra file; null when that file did not load.
    X509_STORE* trustStore = nullptr;
    // Ids are handed out in rising order and not reused, so a stale id finds nothing rather than a
    // different request.
    uint64_t nextId = 1;
    // Every request still linked to this client, by id, so a callback that destroys another request
    // cannot leave a dangling pointer behind.
    std::map<uint64_t, HttpRequest*> live;
    // Requests that failed before reaching curl; the next Step delivers their completion.
    std::vector<uint64_t> failedEarly;

    HttpRequest* Find(uint64_t id) const {
        auto it = live.find(id);
        return it == live.end() ? nullptr : it->second;
    }
};

// Gathers the operations on a request's internals that curl's write callback, Begin, Step and the
// destructor need.
struct HttpClientAccess {
    // Called by curl for each piece of the body. Returning less than the given length makes curl
    // end the transfer with CURLE_WRITE_ERROR, so the flags set here are what tells Complete the
    // actual reason.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& request = *static_cast<HttpRequest*>(user);
        HttpTransfer& transfer = *request.transfer_;
        const size_t length = size * count;
        if (transfer.abortRequested) return 0;
        // A reply without a length (or one that lies about it) is stopped here, before it is kept.
        transfer.received += length;
        // The limit itself is allowed: with a limit of 4096, byte 4096 passes and byte 4097 stops
        // the transfer. The piece that crosses the limit is counted but neither kept nor passed
        // on.
        if (transfer.received > transfer.maxBodyBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        if (!transfer.receiver) {
            request.result_.body.append(data, length);
            return length;
        }
        CallbackScope scope(transfer);
        // Comes before the data, so that a receiver learns the length ahead of the first piece.
        ReportLength(transfer);
        if (!transfer.receiver->ReceiveData(reinterpret_cast<const uint8_t*>(data), length)) {
            transfer.receiverRefused = true;
            return 0;
        }
        // The receiver may have aborted the request during the call, so the flag is read a second
        // time.
        return transfer.abortRequested ? 0 : length;
    }

    // Tells the receiver the announced length at most once. curl gives -1 when the length is
    // unknown, and then the receiver hears nothing. The callers must have checked that there is a
    // receiver.
    static void ReportLength(HttpTransfer& transfer) {
        if (transfer.lengthReported) return;
        transfer.lengthReported = true;
        curl_off_t length = -1;
        if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
            length >= 0)
            transfer.receiver->ReceiveContentLength(static_cast<uint64_t>(length));
    }

    // Turns curl's result into the request's final state and then informs the receiver. The order
    // of the cases matters: an abort and an exceeded limit can both surface as CURLE_WRITE_ERROR,
    // so the flags are consulted before the general failure.
    static void Complete(HttpRequest& request, CURLcode code) {
        HttpTransfer& transfer = *request.transfer_;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // The buffer stays empty when curl has no detailed message; the general text for the code
        // then stands in.
        std::string error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
        // Copied out because the code after Release relies on these locals and no longer touches
        // the transfer.
        HttpReceiver* receiver = transfer.receiver;
        const bool callerAborted = transfer.abortRequested;

        if (callerAborted) {
            request.Finish(HttpState::Disposed, -1, "aborted");
        } else if (code == CURLE_OK && status >= 300 && status < 400) {
            request.Finish(HttpState::Failed, status, "the server redirected the request");
        } else if (code == CURLE_OK) {
            // An empty body may never reach OnBody, so the length is reported here if that has not
            // happened yet.
            if (receiver) ReportLength(transfer);
            request.Finish(HttpState::Done, status, {});
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            // A time-out ends in the same state as an abort, but the receiver is still told about
            // it below.
            request.Finish(HttpState::Disposed, -1, error);
        } else if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && transfer.tooLarge)) {
            // The first code comes from an announced length above the limit, the second from
            // OnBody counting the bytes.
            request.Finish(HttpState::Failed, status, kTooLarge);
        } else if (code == CURLE_WRITE_ERROR && transfer.receiverRefused) {
            request.Finish(HttpState::Failed, status, "the receiver refused the data");
        } else {
            request.Finish(HttpState::Failed, status, error);
        }
        request.Release();

        // After its caller aborts, a receiver gets no closing call; in every other case it gets
        // exactly one, once the final state is set.
        if (!receiver || callerAborted) return;
        if (request.result_.state == HttpState::Done)
            receiver->CompleteContent();
        else
            receiver->FailedContent();
    }

    // Drops a transfer that may already be attached, so that the request no longer counts as
    // running. Status 0 stands for no reply.
    static void FailEarly(HttpRequest& request, const char* why) {
        request.transfer_.reset();
        request.Finish(HttpState::Failed, 0, why);
    }
    static void Attach(HttpRequest& request, std::unique_ptr<HttpTransfer> transfer) {
        request.transfer_ = std::move(transfer);
    }
    static uint64_t Id(const HttpRequest& request) { return request.id_; }
    static bool Running(const HttpRequest& request) { return request.transfer_ != nullptr; }
    // Moves the callback out so that it runs at most once and stays alive in Step even if it
    // destroys its own request. The member is cleared explicitly because a moved-from
    // std::function has no specified content.
    static std::function<void(HttpRequest&)> TakeCallback(HttpRequest& request) {
        auto callback = std::move(request.onFinished_);
        request.onFinished_ = nullptr;
        return callback;
    }
    // Ends an unfinished request and leaves a finished one's result alone. Clearing the client
    // pointer matters because the request may outlive the client.
    static void Close(HttpRequest& request) {
        if (!request.IsDone()) {
            request.transfer_.reset();
            request.Finish(HttpState::Disposed, -1, "the HTTP client was closed");
        }
        request.client_ = nullptr;
    }
    static HttpRequest* Make(HttpClient* client, uint64_t id) { return new HttpRequest(client, id); }
};

uint64_t HttpClient::DownloadLimit(uint64_t announcedSize) {
    // Compares before adding, so a huge size cannot wrap around: 10 MiB gives 11 MiB, while
    // anything from 63 MiB up gives 64 MiB.
    return announcedSize >= kMaxBodyBytes - kDownloadMargin ? kMaxBodyBytes : announcedSize + kDownloadMargin;
}

HttpClient::HttpClient(std::string extraCaFile) : impl_(std::make_unique<Impl>()) {
    impl_->extraCaFile = std::move(extraCaFile);
    static std::once_flag once;
    static bool ready = false;
    // curl's global set-up runs once per process, however many clients are made. If it fails, the
    // multi handle stays null and Begin fails each request.
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (ready) impl_->multi = curl_multi_init();
    if (impl_->extraCaFile.empty()) return;
    // Without the extra file every HTTPS transfer fails, as with an untrusted certificate.
    X509_STORE* store = X509_STORE_new();
    if (store && X509_STORE_set_default_paths(store) == 1 &&
        X509_STORE_load_file(store, impl_->extraCaFile.c_str()) == 1) {
        impl_->trustStore = store;
    } else {
        // Freeing null is allowed, which covers a store that could not be created. Clearing the
        // error queue keeps this failure from being taken for that of a later OpenSSL call on the
        // thread.
        X509_STORE_free(store);
        ERR_clear_error();
    }
}

// Each transfer leaves the multi handle before that handle is cleaned up, and the trust store goes
// last because the transfers' options point to it.
HttpClient::~HttpClient() {
    for (auto& [id, request] : impl_->live) {
        Detach(*request);
        HttpClientAccess::Close(*request);
    }
    impl_->live.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
    X509_STORE_free(impl_->trustStore);
}

std::unique_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string body,
                                              const HttpHeader& header, int timeoutSeconds,
                                              uint64_t maxBodyBytes) {
    return Begin({.url = &url,
                  .postBody = std::move(body),
                  .header = &header,
                  .post = true,
                  .timeoutSeconds = timeoutSeconds,
                  .maxBodyBytes = maxBodyBytes});
}

std::unique_ptr<HttpRequest> HttpClient::GetText(const std::string& url, int timeoutSeconds,
                                                 uint64_t maxBodyBytes) {
    return Begin({.url = &url, .timeoutSeconds = timeoutSeconds, .maxBodyBytes = maxBodyBytes});
}

std::unique_ptr<HttpRequest> HttpClient::GetStream(const std::string& url, HttpReceiver& receiver,
                                                   size_t bufferSize, int timeoutSeconds,
                                                   uint64_t maxBodyBytes) {
    return Begin({.url = &url,
                  .receiver = &receiver,
                  .bufferSize = bufferSize,
                  .timeoutSeconds = timeoutSeconds,
                  .maxBodyBytes = maxBodyBytes});
}

std::unique_ptr<HttpRequest> HttpClient::GetPicture(const std::string& url, int timeoutSeconds,
                                                    uint64_t maxBodyBytes) {
    return GetText(url, timeoutSeconds, maxBodyBytes);
}

// Hands back a request even on failure. Such a request is already Failed, but its callback waits
// for the next Step, which gives the caller time to set one.
std::unique_ptr<HttpRequest> HttpClient::Begin(Start start) {
    const uint64_t id = impl_->nextId++;
    std::unique_ptr<HttpRequest> request(HttpClientAccess::Make(this, id));
    // Registered before any check, so that Step can also find a request that fails below. Moving
    // the unique_ptr later does not change the object's address.
    impl_->live[id] = request.get();
    auto fail = [&](const char* why) {
        HttpClientAccess::FailEarly(*request, why);
        impl_->failedEarly.push_back(id);
        return std::move(request);
    };
    if (!impl_->multi) return fail("the HTTP library could not start");
    if (start.header &&
        (start.header->name.empty() || HasLineBreak(start.header->name) || HasLineBreak(start.header->value)))
        return fail("malformed header");

    auto transfer = std::make_unique<HttpTransfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return fail("the HTTP library could not start a transfer");
    CURL* easy = transfer->easy;
    const bool https = start.url->rfind("https://", 0) == 0;
    // A caller can lower the ceiling but not raise it.
    transfer->maxBodyBytes = std::min(start.maxBodyBytes, kMaxBodyBytes);

    // Lets Step get from a finished curl handle back to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A command re-sent to wherever a redirect points would carry its enciphered body to another host.
    if (!start.post) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    }
    // An announced length above the limit ends the transfer before any byte of the body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBodyBytes));
    // A status of 400 or above ends the transfer before its body reaches a receiver.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Tests the file name, not the store: if the file did not load, UseTrustStore must still run
    // and refuse. Clearing curl's own authority paths leaves the client's store as the only
    // source.
    if (!impl_->extraCaFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &UseTrustStore);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, impl_->trustStore);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClientAccess::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    if (start.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, long{start.timeoutSeconds});
    if (start.bufferSize > 0) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(start.bufferSize));
    transfer->receiver = start.receiver;

    if (start.post) {
        // curl keeps the pointer given to CURLOPT_POSTFIELDS without copying, so the body moves
        // into the transfer first and its address is taken afterwards. The explicit size allows
        // zero bytes in the body.
        transfer->postBody = std::move(start.postBody);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->postBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.data());
        // curl would otherwise wait for "100 Continue" on a large body.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }
    if (start.header) {
        const std::string line = start.header->name + ": " + start.header->value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // curl does not copy this list either; the transfer has to keep it until the end.
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (curl_easy_setopt(easy, CURLOPT_URL, start.url->c_str()) != CURLE_OK) return fail("malformed address");

    // Attached before the handle is added; if adding fails, FailEarly drops the attached transfer
    // again.
    HttpClientAccess::Attach(*request, std::move(transfer));
    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) return fail("the transfer could not start");
    return request;
}

void HttpClient::Step() {
    std::vector<uint64_t> finished;
    // Swapping empties the queue, so a request that fails early during this Step waits for the
    // next one.
    finished.swap(impl_->failedEarly);
    if (impl_->multi) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        std::vector<std::pair<uint64_t, CURLcode>> done;
        int left = 0;
        // All messages are read before any is acted on, since completing a request can run
        // receiver code and remove handles, which would invalidate curl's messages.
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpRequest* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            if (request) done.emplace_back(HttpClientAccess::Id(*request), message->data.result);
        }
        for (const auto& [id, code] : done) {
            // A receiver called for an earlier entry may have destroyed this request.
            if (HttpRequest* request = impl_->Find(id)) {
                HttpClientAccess::Complete(*request, code);
                finished.push_back(id);
            }
        }
    }
    // Callbacks start after all completions, so each sees every transfer that ended in this Step
    // in its final state.
    for (uint64_t id : finished) {
        HttpRequest* request = impl_->Find(id);
        if (!request) continue;
        if (auto callback = HttpClientAccess::TakeCallback(*request)) callback(*request);
    }
}

// A request that failed early or has finished may have no transfer, hence the checks.
void HttpClient::Detach(HttpRequest& request) {
    if (impl_->multi && request.transfer_ && request.transfer_->easy)
        curl_multi_remove_handle(impl_->multi, request.transfer_->easy);
}

// Ids still waiting in Step or in the early failures then find nothing and are skipped.
void HttpClient::Forget(uint64_t id) {
    impl_->live.erase(id);
}

size_t HttpClient::RunningCount() const {
    size_t count = 0;
    // Finished requests stay in the map while their owners keep them, so only those still holding
    // a transfer are counted.
    for (const auto& [id, request] : impl_->live)
        if (HttpClientAccess::Running(*request)) ++count;
    return count;
}

}  // namespace platform
