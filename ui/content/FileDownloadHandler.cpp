/*
 * Writes chunks to the partial file and decides at the end whether it earns its final name. An
 * open fs_ marks a transfer in progress; Close resets it, so completing twice or destroying a
 * finished handler does nothing more.
 */
#include "ui/content/FileDownloadHandler.h"

#include <filesystem>
#include <system_error>

namespace morvane {

FileDownloadHandler::FileDownloadHandler(std::string name, std::string path,
                                         std::optional<int64_t> expectedSize)
    : name_(std::move(name)), path_(std::move(path)), expected_(expectedSize) {
    if (!path_.empty()) fs_ = std::fopen(PartPath().c_str(), "wb");
}

FileDownloadHandler::~FileDownloadHandler() {
    // A handler dropped before its transfer ended (aborted, reset) leaves nothing behind.
    if (fs_) FailedFinish();
}

void FileDownloadHandler::ReceiveContentLength(uint64_t length) {
    if (!expected_) expected_ = static_cast<int64_t>(length);
}

bool FileDownloadHandler::ReceiveData(const uint8_t* data, size_t length) {
    if (!fs_) return false;
    // Checked before writing: with 100 bytes expected and 90 received, a chunk of 11 is refused
    // whole.
    if (expected_ && received_ + static_cast<int64_t>(length) > *expected_) return false;
    if (std::fwrite(data, 1, length, fs_) != length) return false;
    received_ += static_cast<int64_t>(length);
    return true;
}

void FileDownloadHandler::Close() {
    if (!fs_) return;
    std::fflush(fs_);
    std::fclose(fs_);
    fs_ = nullptr;
}

void FileDownloadHandler::CompleteContent() {
    if (!fs_) return;
    const bool whole = !expected_ || received_ == *expected_;
    const bool flushed = std::fflush(fs_) == 0;
    // Closed before the rename, since some platforms refuse to rename an open file.
    Close();
    std::error_code ec;
    if (whole && flushed) std::filesystem::rename(PartPath(), path_, ec);
    completed_ = whole && flushed && !ec;
    // completed_ is settled first because this call overwrites ec.
    if (!completed_) std::filesystem::remove(PartPath(), ec);
}

void FileDownloadHandler::FailedFinish() {
    Close();
    if (path_.empty()) return;
    std::error_code ec;
    // Some platforms do not delete a read-only file.
    std::filesystem::permissions(PartPath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove(PartPath(), ec);
}

}  // namespace morvane
