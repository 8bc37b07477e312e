#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

// The byte buffer of every match message: big-endian integers, length-prefixed strings, and XOR of a
// byte range with a repeating key. Writes grow the array; reads check that the bytes are there.
//
// A read that cannot be satisfied fails: it returns 0 or an empty value, leaves the read position
// where it found it (a string's length prefix is already consumed), and marks the buffer failed.
// Every later read then fails too, so a message parser reads its fields and checks Failed() once;
// a parser with a tolerant tail checks after each tail field.
class ByteBuffer {
public:
    static constexpr int32_t DEFAULT_BUFFER_SIZE = 256;

    ByteBuffer() = default;
    // Wraps a received frame: takes the array itself, readable from 0 up to len.
    ByteBuffer(std::vector<uint8_t> data, int32_t len);

    int32_t read_pointer() const { return read_pointer_; }
    int32_t write_pointer() const { return write_pointer_; }
    int32_t Length() const { return length_; }
    int32_t Remaining() const { return write_pointer_ - read_pointer_; }
    // The array; its size is the capacity. Empty until the first write of a buffer created empty.
    const std::vector<uint8_t>& buffer() const { return buffer_; }
    bool Failed() const { return failed_; }

    void WriteByte(int32_t v);
    void WriteShort(int32_t v);
    void WriteUnsignedShort(uint32_t v);
    void WriteInt(int32_t v);
    void WriteUnsignedInt(uint32_t v);
    // Overwrites 4 bytes at pos; positions and length stay. Ignored when the bytes are not there.
    void WriteInt(int32_t pos, int32_t v);
    // A 1-byte count of UTF-16 code units (at most 255), then the low byte of each unit.
    void WriteString(const std::string& s);

    uint8_t ReadByte();
    int16_t ReadShort();
    int32_t ReadInt();
    std::vector<uint8_t> ReadBytes(int32_t n);
    std::string ReadString8();
    // Fails when the 4-byte length is negative or exceeds the bytes left.
    std::string ReadString32();

    // The signed big-endian value at offset; the caller guarantees the 4 bytes are there.
    static int32_t GetInt(const uint8_t* array, size_t offset);

    // byte[p] ^= key[(keyOffset + p - bufferStart) mod k] for bufferStart <= p < write position.
    void Encrypt(int32_t bufferStart, const std::vector<uint8_t>& key, int32_t keyOffset);
    // The same over the readable bytes; the read position does not move.
    void Decrypt(const std::vector<uint8_t>& key, int32_t keyOffset);

private:
    void MakeRoom(int32_t size);
    void Put(uint8_t b);
    // Fails the buffer unless n readable bytes are there.
    bool Need(int64_t n);
    std::string TakeText(int32_t n);
    void Xor(int32_t from, const std::vector<uint8_t>& key, int32_t keyOffset);

    std::vector<uint8_t> buffer_;
    int32_t length_ = 0;
    int32_t read_pointer_ = 0;
    int32_t write_pointer_ = 0;
    bool failed_ = false;
};

}  // namespace morvane
