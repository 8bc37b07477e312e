/*
 * Ends a request and gives back its transfer state. Abort is the common path: Release detaches and
 * frees the transfer, then Finish records the outcome. Dispose adds leaving the client and
 * dropping the callback, and the destructor runs it.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransfer.h"

namespace platform {

HttpRequest::HttpRequest(HttpClient* client, uint64_t id) : client_(client), id_(id) {}

HttpRequest::~HttpRequest() {
    Dispose();
}

void HttpRequest::Abort() {
    if (IsDone()) return;
    if (transfer_ && transfer_->inCallback) {
        // Inside curl's own call: the write callback refuses the next bytes and Step ends it.
        transfer_->abortRequested = true;
        return;
    }
    Release();
    Finish(HttpState::Disposed, -1, "aborted");
}

void HttpRequest::Dispose() {
    Abort();
    Release();
    if (client_) {
        client_->Forget(id_);
        client_ = nullptr;
    }
    onFinished_ = nullptr;
}

void HttpRequest::Finish(HttpState state, int64_t status, std::string error) {
    result_.state = state;
    result_.status = status;
    result_.error = std::move(error);
    if (state != HttpState::Done) result_.body.clear();
}

// Detach receives the request while transfer_ is still set, so it must come before the reset that
// frees the curl handle. A repeated call finds transfer_ null and returns.
void HttpRequest::Release() {
    if (!transfer_) return;
    if (client_) client_->Detach(*this);
    transfer_.reset();
}

}  // namespace platform
