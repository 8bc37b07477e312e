#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "match/net/ByteBuffer.h"

namespace morvane {

// Reassembles the received byte stream into frames: a 4-byte big-endian total length (counting
// itself, at least 5), then the frame's bytes. Touched by the reader only.
class FrameCutter {
public:
    static constexpr size_t Capacity = 1048576;

    FrameCutter();

    // Appends one read and cuts every frame it completes, in order, into frames (each without its
    // length field). False when the read does not fit or a frame announces more than Capacity bytes:
    // the stream cannot be framed and the connection must end. A length below 5 stops the cutting for
    // good; the bytes stay until they overflow.
    bool Append(const uint8_t* data, size_t size, std::vector<ByteBuffer>& frames);
    size_t Held() const { return tmp_buffer_ptr_; }

private:
    std::unique_ptr<uint8_t[]> tmp_buffer_;
    size_t tmp_buffer_ptr_ = 0;
};

}  // namespace morvane
