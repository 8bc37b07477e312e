#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;
};

// HTTP and HTTPS over the libcurl multi interface. Nothing runs in the background: Step, called once
// per frame on the main thread, moves every transfer on and delivers completions and streamed chunks
// there. Peer and host certificates are always checked; extraCaFile (a setting) adds one PEM file of
// trusted authorities to the system's. It is read when the client is made; a file that does not load
// fails every HTTPS transfer. Bodies are never logged.
//
// Every transfer has a body limit, checked against the announced length and again as the bytes
// arrive, so memory stays bounded whatever a server sends: a larger body ends the transfer Failed.
// A POST never follows a redirect; a GET follows at most kMaxRedirects, never from https to http. A
// final reply with a 3xx status is Failed.
class HttpClient {
public:
    static constexpr uint64_t kMiB = 1024 * 1024;
    // The most any transfer may bring.
    static constexpr uint64_t kMaxBodyBytes = 64 * kMiB;
    // What a download may bring beyond the size its list announces (headers of the archive, a list
    // that was built a moment before the file).
    static constexpr uint64_t kDownloadMargin = 1 * kMiB;
    static constexpr long kMaxRedirects = 3;

    // The body limit of a download whose size a list announces: that size plus the margin, within
    // kMaxBodyBytes.
    static uint64_t DownloadLimit(uint64_t announcedSize);

    explicit HttpClient(std::string extraCaFile = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // timeoutSeconds counts the whole transfer in whole seconds; 0 means none.
    std::unique_ptr<HttpRequest> Post(const std::string& url, std::string body, const HttpHeader& header,
                                      int timeoutSeconds, uint64_t maxBodyBytes = kMaxBodyBytes);
    std::unique_ptr<HttpRequest> GetText(const std::string& url, int timeoutSeconds = 0,
                                         uint64_t maxBodyBytes = kMaxBodyBytes);
    // The receiver must outlive the transfer. bufferSize, when not 0, sets the chunk size curl uses.
    std::unique_ptr<HttpRequest> GetStream(const std::string& url, HttpReceiver& receiver,
                                           size_t bufferSize = 0, int timeoutSeconds = 0,
                                           uint64_t maxBodyBytes = kMaxBodyBytes);
    // The picture's bytes arrive as the body; decoding them is the renderer's business.
    std::unique_ptr<HttpRequest> GetPicture(const std::string& url, int timeoutSeconds = 0,
                                            uint64_t maxBodyBytes = kMaxBodyBytes);

    void Step();
    size_t RunningCount() const;

private:
    friend class HttpRequest;
    struct Impl;
    struct Start;
    std::unique_ptr<HttpRequest> Begin(Start start);
    // Takes the request's transfer out of curl; the request keeps its result.
    void Detach(HttpRequest& request);
    void Forget(uint64_t id);

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
