/*
 * Converts number text in two steps: a scan decides which spellings are accepted, then
 * std::from_chars produces the value. Both readers demand that the whole text is the number, and
 * they report a value that does not fit separately from text that is no number.
 */
#include "core/JSONTextRead.h"

#include <charconv>
#include <cmath>

namespace morvane {

NumberRead ReadInteger(std::string_view text, int64_t& value) {
    // std::from_chars accepts a minus sign but no leading plus, so the plus is removed first.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    size_t digits = (!text.empty() && text[0] == '-') ? 1 : 0;
    // Catches empty text and a sign standing alone.
    if (digits == text.size()) return NumberRead::NOT_A_NUMBER;
    for (size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return NumberRead::NOT_A_NUMBER;
    }
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) return NumberRead::OUT_OF_RANGE;
    return (ec == std::errc() && ptr == text.data() + text.size()) ? NumberRead::OK
                                                                   : NumberRead::NOT_A_NUMBER;
}

NumberRead ReadFloat(std::string_view text, float& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // The point is what marks a float, so 42 and 1e5 stop here, while .5 and 5. go on.
    if (digits == 0 || !point) return NumberRead::NOT_A_NUMBER;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return NumberRead::NOT_A_NUMBER;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++expDigits;
        if (expDigits == 0 || i != text.size()) return NumberRead::NOT_A_NUMBER;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && ptr == end) return NumberRead::OK;
    if (ec != std::errc::result_out_of_range) return NumberRead::NOT_A_NUMBER;
    // Out of range is either an overflow (an error) or an underflow, which reads as the nearest float.
    double wide = 0;
    auto [wptr, wec] = std::from_chars(text.data(), end, wide);
    // The wider type tells the two cases apart: 1.0e-60 fits a double and is tiny, so it becomes
    // zero, while 3.5e39 is large and falls through to the error.
    if (wec == std::errc() && std::fabs(wide) < 1.0) {
        value = static_cast<float>(wide);
        return NumberRead::OK;
    }
    // Too extreme even for a double, so only the exponent's sign is left to decide: 1.0e-400 gives
    // zero, keeping the minus sign if there is one.
    if (wec == std::errc::result_out_of_range &&
        (text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos)) {
        value = text[0] == '-' ? -0.0f : 0.0f;
        return NumberRead::OK;
    }
    return NumberRead::OUT_OF_RANGE;
}

}  // namespace morvane
