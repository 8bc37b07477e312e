/*
 * Checks and cleans player names held as UTF-8 while measuring them in UTF-16 units. Every walk
 * over a text steps by whole sequences, so no character is split. ApplyRules cleans the field
 * during editing, and Verify judges the result without changing it.
 */
#include "outgame/entry/PlayerName.h"

#include <cstdint>

#include "platform/ui/InputField.h"

namespace morvane {
namespace {

// The length in bytes of the UTF-8 sequence starting with this byte (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
    // The tests run from the highest range down, since 0xF0 would also pass the later ones. For
    // example, 0xE3 gives 3.
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Sets length to the bytes of the space found. On false it stays 1, which is not the character's
// length, so the caller must measure that itself.
bool IsSpaceAt(const std::string& text, size_t i, size_t& length) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    length = 1;
    if (c == ' ' || (c >= '\t' && c <= '\r')) return true;
    if (text.compare(i, 2, "\xC2\xA0") == 0) {
        length = 2;
        return true;
    }
    if (text.compare(i, 3, "\xE3\x80\x80") == 0) {
        length = 3;
        return true;
    }
    return false;
}

}  // namespace

size_t PlayerName::Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // A four-byte sequence needs a surrogate pair in UTF-16, hence two units; "名前" is six
        // bytes but two units.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string PlayerName::Trim(const std::string& text) {
    size_t begin = 0, length = 0;
    while (begin < text.size() && IsSpaceAt(text, begin, length)) begin += length;
    size_t end = text.size();
    // Back over whole characters: find the last character that is not a space.
    size_t lastEnd = begin;
    // Scans forward because UTF-8 is simplest to step from lead bytes. For " a b " begin is 1 and
    // lastEnd moves to 2, then 4, giving "a b"; the inner space stays. With spaces only, lastEnd
    // equals begin and the result is empty.
    for (size_t i = begin; i < end;) {
        if (IsSpaceAt(text, i, length)) {
            i += length;
            continue;
        }
        i += SequenceLength(static_cast<unsigned char>(text[i]));
        lastEnd = i;
    }
    return text.substr(begin, lastEnd - begin);
}

std::string PlayerName::WithoutSurrogates(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        if (n != 4) out.append(text, i, n);
        i += n;
    }
    return out;
}

std::string PlayerName::Cut(const std::string& text) {
    size_t units = 0, i = 0;
    while (i < text.size()) {
        const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        const size_t u = n == 4 ? 2 : 1;
        if (units + u > kMaxLength) break;
        units += u;
        i += n;
    }
    return text.substr(0, i);
}

PlayerName::Check PlayerName::Verify(const std::string& text) {
    // Only the measure is trimmed; the caller's text keeps its spaces.
    const size_t length = Utf16Length(Trim(text));
    if (length < kMinLength) return TOO_SHORT;
    if (length > kMaxLength) return TOO_LONG;
    return OK;
}

// Length is enforced only when editing ends, so the field can hold a longer text until then. Both
// listeners write back only on a difference, which leaves an acceptable text untouched.
void PlayerName::ApplyRules(platform::InputField& input) {
    const platform::Ref<platform::InputField> field = input.RefAs<platform::InputField>();
    input.onValueChanged.AddListener(
        platform::Guard(field, [](platform::InputField& self, const std::string& text) {
            const std::string kept = WithoutSurrogates(text);
            if (kept != text) self.SetText(kept);
        }));
    input.onEndEdit.AddListener(
        platform::Guard(field, [](platform::InputField& self, const std::string& text) {
            const std::string cut = Cut(text);
            if (cut != text) self.SetText(cut);
        }));
}

const char* PlayerName::ErrorText(Check check) {
    // Everything but TOO_LONG gets the short text, OK included, so call this only after a failed
    // check.
    return check == TOO_LONG ? error_name_long : error_name_short;
}

}  // namespace morvane
