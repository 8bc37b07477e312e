/*
 * Writes and reads the fields of match messages in one growing array. Writers call MakeRoom for
 * the whole field and then Put its bytes, which moves the write position and the length together.
 * Readers pass through Need, which checks the bytes left and sets the lasting failure flag.
 * Strings are converted between UTF-8 and their wire form by the two helpers at the top, and
 * Encrypt and Decrypt share one XOR loop that differs only in where it starts.
 */
#include "match/net/ByteBuffer.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i], advancing i; an ill-formed sequence gives U+FFFD and is skipped by
// its maximal valid prefix, as the common UTF-8 decoders do.
char32_t NextCodePoint(const uint8_t* s, size_t n, size_t& i) {
    const uint8_t lead = s[i++];
    if (lead < 0x80) return lead;
    int more = 0;
    uint8_t low = 0x80, high = 0xBF;
    char32_t cp = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = lead & 0x0F;
        // The narrowed ranges refuse overlong forms after E0 and F0, surrogates after ED, and
        // values above U+10FFFF after F4.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= n || s[i] < low || s[i] > high) return kReplacement;
        cp = (cp << 6) | (s[i++] & 0x3F);
        // The special range holds for the first continuation byte only; the others take 80 to BF.
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

ByteBuffer::ByteBuffer(std::vector<uint8_t> data, int32_t len) : buffer_(std::move(data)) {
    const auto held = static_cast<int64_t>(buffer_.size());
    // A len beyond the array is cut to its size and a negative one becomes 0, so reads stay inside
    // the array.
    length_ = static_cast<int32_t>(std::clamp<int64_t>(len, 0, held));
    // Makes the received bytes count as written: Remaining starts at the length, and a later write
    // appends after them.
    write_pointer_ = length_;
}

void ByteBuffer::MakeRoom(int32_t size) {
    if (buffer_.empty()) {
        buffer_.resize(static_cast<size_t>(std::max(DEFAULT_BUFFER_SIZE, size)));
    } else if (static_cast<int64_t>(buffer_.size()) - write_pointer_ < size) {
        // One step is enough because the largest field written here is a string of 1 + 255 bytes,
        // exactly 256.
        buffer_.resize(buffer_.size() + DEFAULT_BUFFER_SIZE);
    }
}

// Does not check the capacity; MakeRoom must have been called for the field first.
void ByteBuffer::Put(uint8_t b) {
    buffer_[static_cast<size_t>(write_pointer_++)] = b;
    length_ = write_pointer_;
}

void ByteBuffer::WriteByte(int32_t v) {
    MakeRoom(1);
    Put(static_cast<uint8_t>(v));
}

void ByteBuffer::WriteShort(int32_t v) {
    WriteUnsignedShort(static_cast<uint32_t>(v));
}

void ByteBuffer::WriteUnsignedShort(uint32_t v) {
    MakeRoom(2);
    Put(static_cast<uint8_t>(v >> 8));
    Put(static_cast<uint8_t>(v));
}

void ByteBuffer::WriteInt(int32_t v) {
    WriteUnsignedInt(static_cast<uint32_t>(v));
}

void ByteBuffer::WriteUnsignedInt(uint32_t v) {
    MakeRoom(4);
    for (int shift = 24; shift >= 0; shift -= 8) Put(static_cast<uint8_t>(v >> shift));
}

void ByteBuffer::WriteInt(int32_t pos, int32_t v) {
    // The sum is taken in 64 bits, so a pos near the top of int32_t cannot overflow and pass the
    // check.
    if (pos < 0 || static_cast<int64_t>(pos) + 4 > static_cast<int64_t>(buffer_.size())) return;
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k)
        buffer_[static_cast<size_t>(pos + k)] = static_cast<uint8_t>(u >> (24 - 8 * k));
}

void ByteBuffer::WriteString(const std::string& s) {
    // Looking at the first 255 bytes is enough: if they are all ASCII they already fill the 255
    // units, and what follows is cut anyway.
    const size_t ascii = std::min<size_t>(s.size(), 255);
    if (std::all_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(ascii),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // What the client writes: one unit per byte, so no decoding is needed.
        MakeRoom(static_cast<int32_t>(1 + ascii));
        Put(static_cast<uint8_t>(ascii));
        for (size_t i = 0; i < ascii; ++i) Put(static_cast<uint8_t>(s[i]));
        return;
    }
    // The count is of UTF-16 code units, and each unit contributes its low byte.
    std::vector<uint16_t> units;
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    for (size_t i = 0; i < s.size() && units.size() < 255;) {
        const char32_t cp = NextCodePoint(bytes, s.size(), i);
        if (cp < 0x10000) {
            units.push_back(static_cast<uint16_t>(cp));
        } else {
            // For example U+1D11E leaves 0xD11E after the subtraction, giving D834 and DD1E, of
            // which 34 and 1E are written.
            units.push_back(static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    // A surrogate pair added at 254 units makes 256; the cut drops its second half so that the
    // count fits one byte.
    if (units.size() > 255) units.resize(255);
    MakeRoom(static_cast<int32_t>(1 + units.size()));
    Put(static_cast<uint8_t>(units.size()));
    for (uint16_t unit : units) Put(static_cast<uint8_t>(unit));
}

// The buffer check makes even a read of 0 bytes fail on an empty array. A negative n, as from a
// bad length field, fails too.
bool ByteBuffer::Need(int64_t n) {
    if (!failed_ && n >= 0 && !buffer_.empty() && Remaining() >= n) return true;
    failed_ = true;
    return false;
}

uint8_t ByteBuffer::ReadByte() {
    if (!Need(1)) return 0;
    return buffer_[static_cast<size_t>(read_pointer_++)];
}

int16_t ByteBuffer::ReadShort() {
    if (!Need(2)) return 0;
    const auto at = static_cast<size_t>(read_pointer_);
    read_pointer_ += 2;
    // Going through uint16_t and then int16_t restores the sign: FF FE becomes 0xFFFE and then -2.
    return static_cast<int16_t>(static_cast<uint16_t>((buffer_[at] << 8) | buffer_[at + 1]));
}

int32_t ByteBuffer::ReadInt() {
    if (!Need(4)) return 0;
    const int32_t v = GetInt(buffer_.data(), static_cast<size_t>(read_pointer_));
    read_pointer_ += 4;
    return v;
}

std::vector<uint8_t> ByteBuffer::ReadBytes(int32_t n) {
    if (!Need(n)) return {};
    const auto from = buffer_.begin() + read_pointer_;
    read_pointer_ += n;
    return {from, from + n};
}

std::string ByteBuffer::TakeText(int32_t n) {
    if (!Need(n)) return {};
    const uint8_t* bytes = buffer_.data() + read_pointer_;
    read_pointer_ += n;
    std::string text;
    // Need has already bounded n by the bytes present, so a false length cannot ask for a huge
    // block. The text may still outgrow n, as one ill-formed byte becomes three.
    text.reserve(static_cast<size_t>(n));
    for (size_t i = 0; i < static_cast<size_t>(n);)
        AppendUtf8(text, NextCodePoint(bytes, static_cast<size_t>(n), i));
    return text;
}

std::string ByteBuffer::ReadString8() {
    if (!Need(1)) return {};
    const int32_t n = ReadByte();
    return TakeText(n);
}

std::string ByteBuffer::ReadString32() {
    if (!Need(4)) return {};
    const int32_t n = ReadInt();
    return TakeText(n);
}

int32_t ByteBuffer::GetInt(const uint8_t* array, size_t offset) {
    // Each byte is widened to unsigned before the shift, since a top byte of 0x80 or more shifted
    // by 24 would not fit a signed int.
    const uint32_t u = (uint32_t{array[offset]} << 24) | (uint32_t{array[offset + 1]} << 16) |
                       (uint32_t{array[offset + 2]} << 8) | uint32_t{array[offset + 3]};
    return static_cast<int32_t>(u);
}

void ByteBuffer::Xor(int32_t from, const std::vector<uint8_t>& key, int32_t keyOffset) {
    if (key.empty() || from < 0) return;
    const auto k = static_cast<int64_t>(key.size());
    // Brings the offset into 0 to k - 1 even when it is negative: with k = 16, an offset of -1
    // starts at key byte 15.
    const int64_t start = ((keyOffset % k) + k) % k;
    const int32_t end = std::min<int32_t>(write_pointer_, static_cast<int32_t>(buffer_.size()));
    for (int32_t p = from; p < end; ++p)
        buffer_[static_cast<size_t>(p)] ^= key[static_cast<size_t>((start + (p - from)) % k)];
}

void ByteBuffer::Encrypt(int32_t bufferStart, const std::vector<uint8_t>& key, int32_t keyOffset) {
    Xor(bufferStart, key, keyOffset);
}

// The key is lined up with the read position, so the reader must stand where the encrypted range
// began, with the same keyOffset.
void ByteBuffer::Decrypt(const std::vector<uint8_t>& key, int32_t keyOffset) {
    Xor(read_pointer_, key, keyOffset);
}

}  // namespace morvane
