/*
 * Encodes and decodes the match wire format in memory, without any I/O. On the way out,
 * MatchWriter collects fields and BuildFrame wraps them; on the way in, FrameCutter strips the
 * length field and yields bodies for DecodeFrame, whose fields a MatchReader takes apart. Both
 * directions share Scramble, since XOR with the same key from the same start undoes itself.
 */
#include "standin/MatchFrame.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace standin {
namespace {

// Writes the low `width` bytes of v, highest first: 0x0102 with width 2 is shifted by 8, then by
// 0, giving 01 02. The loop tests i before lowering it, so the unsigned counter ends cleanly at 0.
void PutBigEndian(Bytes& out, uint32_t v, size_t width) {
    for (size_t i = width; i-- > 0;) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutString(Bytes& out, const std::string& s, size_t width, size_t max) {
    const size_t n = std::min(s.size(), max);
    PutBigEndian(out, static_cast<uint32_t>(n), width);
    out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}

uint32_t GetBigEndian32(const uint8_t* p) {
    // Widened before the shift, because a uint8_t promotes to signed int, where a first byte of
    // 0x80 or more would reach the sign bit.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace

MatchWriter& MatchWriter::Byte(uint8_t v) {
    data_.push_back(v);
    return *this;
}
MatchWriter& MatchWriter::Short(int16_t v) {
    PutBigEndian(data_, static_cast<uint16_t>(v), 2);
    return *this;
}
MatchWriter& MatchWriter::Int(int32_t v) {
    PutBigEndian(data_, static_cast<uint32_t>(v), 4);
    return *this;
}
MatchWriter& MatchWriter::String8(const std::string& s) {
    PutString(data_, s, 1, 0xFF);
    return *this;
}
MatchWriter& MatchWriter::String16(const std::string& s) {
    PutString(data_, s, 2, 0xFFFF);
    return *this;
}
MatchWriter& MatchWriter::String32(const std::string& s) {
    PutString(data_, s, 4, 0x7FFFFFFF);
    return *this;
}
MatchWriter& MatchWriter::Raw(const Bytes& b) {
    data_.insert(data_.end(), b.begin(), b.end());
    return *this;
}

// Does no bounds check, so callers must ask Has(width) first. Bytes FF FE become 0xFF, then
// 0xFFFE, which Short casts to -2.
uint32_t MatchReader::Take(size_t width) {
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v = v << 8 | data_[pos_++];
    return v;
}

std::optional<uint8_t> MatchReader::Byte() {
    if (!Has(1)) return std::nullopt;
    return static_cast<uint8_t>(Take(1));
}
std::optional<int16_t> MatchReader::Short() {
    if (!Has(2)) return std::nullopt;
    return static_cast<int16_t>(Take(2));
}
std::optional<int32_t> MatchReader::Int() {
    if (!Has(4)) return std::nullopt;
    return static_cast<int32_t>(Take(4));
}

std::optional<std::string> MatchReader::TakeString(size_t lengthWidth) {
    if (!Has(lengthWidth)) return std::nullopt;
    const size_t start = pos_;
    const uint32_t n = Take(lengthWidth);
    // The prefix is already consumed here, hence the step back on failure. Checking before the
    // string is built also means that a huge prefix allocates nothing.
    if (!Has(n)) {
        pos_ = start;
        return std::nullopt;
    }
    std::string s(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return s;
}
std::optional<std::string> MatchReader::String8() {
    return TakeString(1);
}
std::optional<std::string> MatchReader::String16() {
    return TakeString(2);
}
std::optional<std::string> MatchReader::String32() {
    return TakeString(4);
}

Bytes DeriveKey(DigestType type, const std::string& keyText, const std::string& seed) {
    const EVP_MD* md = nullptr;
    switch (type) {
        case DigestType::MD5:
            md = EVP_md5();
            break;
        case DigestType::SHA256:
            md = EVP_sha256();
            break;
        case DigestType::SHA512:
            md = EVP_sha512();
            break;
    }
    if (md == nullptr) return {};
    const std::string text = keyText + seed;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, md, nullptr) != 1) return {};
    return Bytes(digest.begin(), digest.begin() + size);
}

void Scramble(Bytes& data, size_t from, const Bytes& key) {
    // An empty key leaves the data as it is; the modulo below would otherwise divide by zero.
    if (key.empty()) return;
    for (size_t p = from; p < data.size(); ++p) data[p] ^= key[(p - from) % key.size()];
}

Bytes BuildFrame(const std::string& name, const Bytes& fields, ScrambleLevel level, const Bytes& key,
                 bool plain) {
    const bool scrambled = !plain && level != ScrambleLevel::None;
    Bytes frame(4, 0);
    if (scrambled) frame.push_back(0);
    const size_t nameAt = frame.size();
    PutString(frame, name, 1, 0xFF);
    const size_t fieldsAt = frame.size();
    frame.insert(frame.end(), fields.begin(), fields.end());
    if (scrambled) Scramble(frame, level == ScrambleLevel::Level2 ? nameAt : fieldsAt, key);
    const auto total = static_cast<uint32_t>(frame.size());
    // Filled in last, when the size is known: "matching" with 4 field bytes, scrambled, is 4 + 1 +
    // 1 + 8 + 4 = 18, written 00 00 00 12.
    for (size_t i = 0; i < 4; ++i) frame[i] = static_cast<uint8_t>(total >> (8 * (3 - i)));
    return frame;
}

DecodedFrame DecodeFrame(const Bytes& body, ScrambleLevel level, const Bytes& key) {
    DecodedFrame out;
    if (body.empty()) {
        out.error = "empty frame";
        return out;
    }
    Bytes rest = body;
    if (body[0] == 0) {
        if (level == ScrambleLevel::None) {
            out.error = "flag byte while scrambling is off";
            return out;
        }
        out.flagged = true;
        rest.erase(rest.begin());
        if (level == ScrambleLevel::Level2) Scramble(rest, 0, key);
    }
    // The empty test must come first, since both others read rest[0]. At level 2 the length byte
    // has been unscrambled by now.
    if (rest.empty() || rest[0] == 0 || rest.size() < 1u + rest[0]) {
        out.error = "bad name length";
        return out;
    }
    const size_t n = rest[0];
    out.name.assign(rest.begin() + 1, rest.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    out.fields.assign(rest.begin() + 1 + static_cast<std::ptrdiff_t>(n), rest.end());
    // Level 1 leaves the name readable, so the fields can be unscrambled only after the split,
    // with the key starting at the first field byte as in BuildFrame.
    if (out.flagged && level == ScrambleLevel::Level1) Scramble(out.fields, 0, key);
    out.ok = true;
    return out;
}

bool FrameCutter::Append(const uint8_t* data, size_t n, std::vector<Bytes>& out) {
    if (broken_) return false;
    held_.insert(held_.end(), data, data + n);
    size_t at = 0;
    // The smallest frame has 5 bytes, so a length is not judged until a fifth byte is there; with
    // 4 or fewer the bytes just wait.
    while (held_.size() - at > 4) {
        const uint32_t length = GetBigEndian32(held_.data() + at);
        if (length < 5 || length > maxFrame_) {
            broken_ = true;
            break;
        }
        if (length > held_.size() - at) break;
        out.emplace_back(held_.begin() + static_cast<std::ptrdiff_t>(at + 4),
                         held_.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    // Erased once after the loop, not per frame. Bodies cut before a bad length stay in `out`
    // although the result is false.
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(at));
    return !broken_;
}

}  // namespace standin
