/*
 * Turns bytes into Base64 text and back, three bytes to four characters, through a 24-bit number
 * cut into six-bit digits. Decoding looks characters up in a table built at compile time from the
 * alphabet that encoding uses, so the two directions agree.
 */
#include "platform/crypto/Base64.h"

#include <array>

namespace platform {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t NotInAlphabet = 0xFF;

constexpr std::array<uint8_t, 256> MakeValues() {
    std::array<uint8_t, 256> values{};
    // Zero cannot mark a refused character, since it is the value of 'A'.
    for (auto& v : values) v = NotInAlphabet;
    for (uint8_t i = 0; i < 64; ++i) values[static_cast<unsigned char>(Alphabet[i])] = i;
    return values;
}

constexpr std::array<uint8_t, 256> Values = MakeValues();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "foo" is 0x666F6F, whose digits 25, 38, 61 and 47 give "Zm9v".
        const uint32_t n = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        out += Alphabet[n >> 18];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        const uint32_t n = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        out += Alphabet[n >> 18];
        out += Alphabet[(n >> 12) & 63];
        out += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // The text is not empty and its length is a multiple of 4, so the index is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        // Only the last group may be short; an "=" elsewhere is looked up like a digit and
        // refused.
        const size_t digits = lastGroup ? 4 - padding : 4;
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            uint8_t v = 0;
            if (j < digits) {
                v = Values[static_cast<unsigned char>(text[i + j])];
                if (v == NotInAlphabet) return std::nullopt;
            }
            // Padding places shift in zeros, which keeps the bytes in position: "Zg==" gives
            // 0x660000, and only 0x66 is put out.
            n = n << 6 | v;
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (digits > 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (digits > 3) out.push_back(static_cast<uint8_t>(n));
        // Bits that no output byte holds must be zero, or two texts would decode to the same bytes.
        if ((digits == 2 && (n & 0xFFFF) != 0) || (digits == 3 && (n & 0xFF) != 0)) return std::nullopt;
    }
    return out;
}

}  // namespace platform
