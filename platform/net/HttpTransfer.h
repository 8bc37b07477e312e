#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/HttpRequest.h"

namespace platform {

// The curl side of one running request; lives only inside platform/net.
struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;
    HttpReceiver* receiver = nullptr;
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
