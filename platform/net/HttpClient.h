#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
class HttpClient {
public:
    explicit HttpClient(std::string extraCaFile = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // timeoutSeconds counts the whole transfer in whole seconds; 0 means none.
    std::unique_ptr<HttpRequest> Post(const std::string& url, std::string body, const HttpHeader& header,
                                      int timeoutSeconds);
    std::unique_ptr<HttpRequest> GetText(const std::string& url, int timeoutSeconds = 0);
    // The receiver must outlive the transfer. bufferSize, when not 0, sets the chunk size curl uses.
    std::unique_ptr<HttpRequest> GetStream(const std::string& url, HttpReceiver& receiver,
                                           size_t bufferSize = 0, int timeoutSeconds = 0);
    // The picture's bytes arrive as the body; decoding them is the renderer's business.
    std::unique_ptr<HttpRequest> GetPicture(const std::string& url, int timeoutSeconds = 0);

    void Step();
    size_t RunningCount() const;

private:
    friend class HttpRequest;
    struct Start {
        const std::string* url;
        std::string postBody;
        const HttpHeader* header = nullptr;
        bool post = false;
        HttpReceiver* receiver = nullptr;
        size_t bufferSize = 0;
        int timeoutSeconds = 0;
    };
    std::unique_ptr<HttpRequest> Begin(Start start);
    void Complete(HttpRequest& request, int curlCode);
    // Takes the request's transfer out of curl; the request keeps its result.
    void Detach(HttpRequest& request);
    void Forget(uint64_t id) { live_.erase(id); }
    HttpRequest* Find(uint64_t id) const;
    void Deliver(const std::vector<uint64_t>& ids);

    void* multi_ = nullptr;
    std::string extraCaFile_;
    // The system's authorities plus the extra file; null when that file did not load.
    void* trustStore_ = nullptr;
    uint64_t nextId_ = 1;
    // Every request still linked to this client, by id, so a callback that destroys another request
    // cannot leave a dangling pointer behind.
    std::map<uint64_t, HttpRequest*> live_;
    // Requests that failed before reaching curl; the next Step delivers their completion.
    std::vector<uint64_t> failedEarly_;
};

}  // namespace platform
