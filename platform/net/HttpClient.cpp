#include "platform/net/HttpClient.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <mutex>

#include "platform/net/HttpTransfer.h"

namespace platform {
namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Hands the connection the client's trust store: the system's authorities and the extra ones, loaded
// once per client instead of once per connection.
CURLcode UseTrustStore(CURL*, void* sslContext, void* store) {
    if (!store) return CURLE_SSL_CACERT_BADFILE;
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

struct CallbackScope {
    explicit CallbackScope(HttpTransfer& t) : transfer(t) { transfer.inCallback = true; }
    ~CallbackScope() { transfer.inCallback = false; }
    HttpTransfer& transfer;
};

}  // namespace

struct HttpClientAccess {
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& request = *static_cast<HttpRequest*>(user);
        HttpTransfer& transfer = *request.transfer_;
        const size_t length = size * count;
        if (transfer.abortRequested) return 0;
        if (!transfer.receiver) {
            request.result_.body.append(data, length);
            return length;
        }
        CallbackScope scope(transfer);
        ReportLength(transfer);
        if (!transfer.receiver->ReceiveData(reinterpret_cast<const uint8_t*>(data), length)) {
            transfer.receiverRefused = true;
            return 0;
        }
        return transfer.abortRequested ? 0 : length;
    }

    static void ReportLength(HttpTransfer& transfer) {
        if (transfer.lengthReported) return;
        transfer.lengthReported = true;
        curl_off_t length = -1;
        if (curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
            length >= 0)
            transfer.receiver->ReceiveContentLength(static_cast<uint64_t>(length));
    }
};

HttpClient::HttpClient(std::string extraCaFile) : extraCaFile_(std::move(extraCaFile)) {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (ready) multi_ = curl_multi_init();
    if (extraCaFile_.empty()) return;
    // Without the extra file every HTTPS transfer fails, as with an untrusted certificate.
    X509_STORE* store = X509_STORE_new();
    if (store && X509_STORE_set_default_paths(store) == 1 &&
        X509_STORE_load_file(store, extraCaFile_.c_str()) == 1) {
        trustStore_ = store;
    } else {
        X509_STORE_free(store);
        ERR_clear_error();
    }
}

HttpClient::~HttpClient() {
    for (auto& [id, request] : live_) {
        if (!request->IsDone()) {
            Detach(*request);
            request->transfer_.reset();
            request->Finish(HttpState::Disposed, -1, "the HTTP client was closed");
        }
        request->client_ = nullptr;
    }
    live_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
    X509_STORE_free(static_cast<X509_STORE*>(trustStore_));
}

std::unique_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string body,
                                              const HttpHeader& header, int timeoutSeconds) {
    return Begin({.url = &url,
                  .postBody = std::move(body),
                  .header = &header,
                  .post = true,
                  .timeoutSeconds = timeoutSeconds});
}

std::unique_ptr<HttpRequest> HttpClient::GetText(const std::string& url, int timeoutSeconds) {
    return Begin({.url = &url, .timeoutSeconds = timeoutSeconds});
}

std::unique_ptr<HttpRequest> HttpClient::GetStream(const std::string& url, HttpReceiver& receiver,
                                                   size_t bufferSize, int timeoutSeconds) {
    return Begin(
        {.url = &url, .receiver = &receiver, .bufferSize = bufferSize, .timeoutSeconds = timeoutSeconds});
}

std::unique_ptr<HttpRequest> HttpClient::GetPicture(const std::string& url, int timeoutSeconds) {
    return GetText(url, timeoutSeconds);
}

std::unique_ptr<HttpRequest> HttpClient::Begin(Start start) {
    const uint64_t id = nextId_++;
    std::unique_ptr<HttpRequest> request(new HttpRequest(this, id));
    live_[id] = request.get();
    auto fail = [&](const char* why) {
        request->transfer_.reset();
        request->Finish(HttpState::Failed, 0, why);
        failedEarly_.push_back(id);
        return std::move(request);
    };
    if (!multi_) return fail("the HTTP library could not start");
    if (start.header &&
        (start.header->name.empty() || HasLineBreak(start.header->name) || HasLineBreak(start.header->value)))
        return fail("malformed header");

    auto transfer = std::make_unique<HttpTransfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return fail("the HTTP library could not start a transfer");
    CURL* easy = transfer->easy;
    const bool https = start.url->rfind("https://", 0) == 0;

    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    // A status of 400 or above ends the transfer before its body reaches a receiver.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!extraCaFile_.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &UseTrustStore);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, trustStore_);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClientAccess::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    if (start.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, long{start.timeoutSeconds});
    if (start.bufferSize > 0) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(start.bufferSize));
    transfer->receiver = start.receiver;

    if (start.post) {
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
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (curl_easy_setopt(easy, CURLOPT_URL, start.url->c_str()) != CURLE_OK) return fail("malformed address");

    request->transfer_ = std::move(transfer);
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) return fail("the transfer could not start");
    return request;
}

void HttpClient::Step() {
    std::vector<uint64_t> finished;
    finished.swap(failedEarly_);
    if (multi_) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        std::vector<std::pair<uint64_t, CURLcode>> done;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpRequest* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            if (request) done.emplace_back(request->id_, message->data.result);
        }
        for (const auto& [id, code] : done) {
            if (HttpRequest* request = Find(id)) {
                Complete(*request, code);
                finished.push_back(id);
            }
        }
    }
    Deliver(finished);
}

void HttpClient::Complete(HttpRequest& request, int curlCode) {
    HttpTransfer& transfer = *request.transfer_;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    const auto code = static_cast<CURLcode>(curlCode);
    std::string error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
    HttpReceiver* receiver = transfer.receiver;
    const bool callerAborted = transfer.abortRequested;

    if (callerAborted) {
        request.Finish(HttpState::Disposed, -1, "aborted");
    } else if (code == CURLE_OK) {
        if (receiver) HttpClientAccess::ReportLength(transfer);
        request.Finish(HttpState::Done, status, {});
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        request.Finish(HttpState::Disposed, -1, error);
    } else if (code == CURLE_WRITE_ERROR && transfer.receiverRefused) {
        request.Finish(HttpState::Failed, status, "the receiver refused the data");
    } else {
        request.Finish(HttpState::Failed, status, error);
    }
    request.Release();

    if (!receiver || callerAborted) return;
    if (request.result_.state == HttpState::Done)
        receiver->CompleteContent();
    else
        receiver->FailedContent();
}

void HttpClient::Detach(HttpRequest& request) {
    if (multi_ && request.transfer_ && request.transfer_->easy)
        curl_multi_remove_handle(Multi(multi_), request.transfer_->easy);
}

HttpRequest* HttpClient::Find(uint64_t id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

void HttpClient::Deliver(const std::vector<uint64_t>& ids) {
    for (uint64_t id : ids) {
        HttpRequest* request = Find(id);
        if (!request || !request->onFinished_) continue;
        auto callback = std::move(request->onFinished_);
        request->onFinished_ = nullptr;
        callback(*request);
    }
}

size_t HttpClient::RunningCount() const {
    size_t count = 0;
    for (const auto& [id, request] : live_)
        if (request->transfer_) ++count;
    return count;
}

}  // namespace platform
