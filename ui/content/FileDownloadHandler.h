#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/net/HttpRequest.h"

namespace morvane {

// Streams one bundle download into the bundle folder. The bytes go to "<path>.part"; only a transfer
// that completes with the expected byte count (the listed size, else the announced length when there
// is one) is renamed to its final path, so a file under a bundle's final name is always whole, however
// the program ends. Anything else deletes the partial file. Main thread only (inside HttpClient::Step).
class FileDownloadHandler : public platform::HttpReceiver {
public:
    // Bundle downloads ask the HTTP client for chunks of this size.
    static constexpr size_t kBufferSize = 262144;

    // Creates or truncates the partial file; a file that cannot be opened fails the first chunk.
    FileDownloadHandler(std::string name, std::string path, std::optional<int64_t> expectedSize);
    ~FileDownloadHandler() override;
    FileDownloadHandler(const FileDownloadHandler&) = delete;
    FileDownloadHandler& operator=(const FileDownloadHandler&) = delete;

    void ReceiveContentLength(uint64_t length) override;
    // False (the transfer stops as a data error) when the file cannot be written or more bytes arrive
    // than expected.
    bool ReceiveData(const uint8_t* data, size_t length) override;
    // Closes the file and renames it when its byte count is right, else deletes it.
    void CompleteContent() override;
    void FailedContent() override { FailedFinish(); }
    // Closes and deletes the partial file; errors on the way are ignored.
    void FailedFinish();

    // True once the whole file sits under its final name.
    bool Completed() const { return completed_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int64_t Received() const { return received_; }

private:
    std::string PartPath() const { return path_ + ".part"; }
    void Close();

    std::string name_;
    std::string path_;
    std::optional<int64_t> expected_;
    std::FILE* fs_ = nullptr;
    int64_t received_ = 0;
    bool completed_ = false;
};

}  // namespace morvane
