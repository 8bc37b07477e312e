#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "platform/net/HttpRequest.h"

namespace platform {

// The curl side of one running request; lives only inside platform/net.
struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;
    HttpReceiver* receiver = nullptr;
    // The body limit and the bytes of the body seen so far.
    uint64_t maxBodyBytes = 0;
    uint64_t received = 0;
    bool tooLarge = false;
    bool lengthReported = false;
    bool receiverRefused = false;
    // Set while curl is inside one of our callbacks, where a handle must not be removed.
    bool inCallback = false;
    bool abortRequested = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~HttpTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

}  // namespace platform
