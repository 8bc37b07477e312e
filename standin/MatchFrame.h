#pragma once
// The match server's side of the match wire: field writer and reader, frame building and decoding with
// the per-connection scrambling, and the cutter that splits a byte stream into frames. Written apart from
// the client's transport so that a mistake made the same way on both sides shows up in the tests.
//
// A frame: 4-byte big-endian total length (counting itself, at least 5), a flag byte 0 when the frame is
// scrambled, the name (1-byte length, ASCII), then the fields. Level 1 XORs the fields; level 2 XORs
// everything after the flag byte; the key index restarts at 0 in every frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

using Bytes = std::vector<uint8_t>;

enum class ScrambleLevel : uint8_t { None = 0, Level1 = 1, Level2 = 2 };
enum class DigestType : uint8_t { MD5 = 1, SHA256 = 11, SHA512 = 12 };

// Appends message fields, integers big-endian.
class MatchWriter {
public:
    MatchWriter& Byte(uint8_t v);
    MatchWriter& Short(int16_t v);
    MatchWriter& Int(int32_t v);
    // Texts with a 1-, 2- or 4-byte big-endian length prefix; the bytes are written as given (UTF-8).
    // String8 of a text over 255 bytes writes 255 and the first 255 bytes.
    MatchWriter& String8(const std::string& s);
    MatchWriter& String16(const std::string& s);
    MatchWriter& String32(const std::string& s);
    MatchWriter& Raw(const Bytes& b);
    const Bytes& Data() const { return data_; }

private:
    Bytes data_;
};

// Reads message fields; every read gives nullopt when the bytes run out (the position then stays put).
class MatchReader {
public:
    explicit MatchReader(const Bytes& data) : data_(data) {}
    std::optional<uint8_t> Byte();
    std::optional<int16_t> Short();
    std::optional<int32_t> Int();
    std::optional<std::string> String8();
    std::optional<std::string> String16();
    std::optional<std::string> String32();
    size_t Remaining() const { return data_.size() - pos_; }

private:
    bool Has(size_t n) const { return data_.size() - pos_ >= n; }
    uint32_t Take(size_t width);
    std::optional<std::string> TakeString(size_t lengthWidth);
    const Bytes& data_;
    size_t pos_ = 0;
};

// The scrambling key: the digest of the shared key text followed by the seed (16, 32 or 64 bytes);
// empty for any other type.
Bytes DeriveKey(DigestType type, const std::string& keyText, const std::string& seed);

// XORs bytes [from, end) of data with the key, key index 0 at `from`.
void Scramble(Bytes& data, size_t from, const Bytes& key);

// One whole frame (length field included). With level None or plain set, no flag byte and no scrambling.
Bytes BuildFrame(const std::string& name, const Bytes& fields, ScrambleLevel level, const Bytes& key,
                 bool plain = false);

struct DecodedFrame {
    bool ok = false;
    std::string error;  // why it could not be decoded
    bool flagged = false;
    std::string name;
    Bytes fields;  // unscrambled
};

// Decodes a frame body (the bytes after the length field). A first byte other than 0 is a plain frame,
// accepted at any level; a 0 is the flag of a scrambled frame, an error while scrambling is off.
DecodedFrame DecodeFrame(const Bytes& body, ScrambleLevel level, const Bytes& key);

// Cuts a byte stream into frame bodies. A length below 5 or above the limit breaks the stream for good.
class FrameCutter {
public:
    explicit FrameCutter(size_t maxFrame = 1u << 20) : maxFrame_(maxFrame) {}
    // Appends the bytes and moves every complete frame body to `out`; false once the stream is broken.
    bool Append(const uint8_t* data, size_t n, std::vector<Bytes>& out);
    bool Broken() const { return broken_; }
    size_t Held() const { return held_.size(); }

private:
    size_t maxFrame_;
    Bytes held_;
    bool broken_ = false;
};

}  // namespace standin
