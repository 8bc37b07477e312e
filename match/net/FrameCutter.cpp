/*
 * Collects reads in one fixed buffer, copies each completed frame out and moves the unfinished
 * rest to the front for the next call.
 */
#include "match/net/FrameCutter.h"

#include <cstring>

namespace morvane {

FrameCutter::FrameCutter() : tmp_buffer_(new uint8_t[Capacity]) {}

bool FrameCutter::Append(const uint8_t* data, size_t size, std::vector<ByteBuffer>& frames) {
    // The held count never exceeds Capacity, so this subtraction cannot wrap.
    if (size > Capacity - tmp_buffer_ptr_) return false;
    if (size > 0) std::memcpy(tmp_buffer_.get() + tmp_buffer_ptr_, data, size);
    tmp_buffer_ptr_ += size;

    size_t at = 0;
    bool fits = true;
    while (tmp_buffer_ptr_ - at > 4) {
        const int32_t length = ByteBuffer::GetInt(tmp_buffer_.get(), at);
        // Catches negative lengths too, so the casts to size_t below see positive values.
        if (length < 5) break;
        if (static_cast<size_t>(length) > Capacity) {
            fits = false;
            break;
        }
        if (static_cast<size_t>(length) > tmp_buffer_ptr_ - at) break;
        const uint8_t* body = tmp_buffer_.get() + at + 4;
        frames.emplace_back(std::vector<uint8_t>(body, body + (length - 4)), length - 4);
        at += static_cast<size_t>(length);
    }
    // Also runs after an oversized frame, dropping the frames already handed over.
    if (at > 0) {
        std::memmove(tmp_buffer_.get(), tmp_buffer_.get() + at, tmp_buffer_ptr_ - at);
        tmp_buffer_ptr_ -= at;
    }
    return fits;
}

}  // namespace morvane
