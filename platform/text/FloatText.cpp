/*
 * Turns a floating-point value into text by taking its shortest scientific form from
 * std::to_chars, splitting it into digits and exponent, and laying these out again in plain or
 * exponent notation. Both public functions share one template and differ in type and display
 * precision.
 */
#include "platform/text/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

template <typename T>
std::string GeneralText(T value, int displayPrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // The shortest round-trip digits in scientific form: [-]d[.ddd]e(+|-)XX.
    char buffer[64];
    // The conversion must run on T itself: 0.1f widened to double would give 0.10000000149011612
    // instead of 0.1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    std::string out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    // The sign is already in the output, so negative zero gives "-0".
    if (value == 0) return out + "0";

    const size_t e = text.find('e');
    std::string digits(1, text[0]);
    if (e > 1) digits.append(text.substr(2, e - 2));
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    // scale: the number of digits before the decimal point in plain notation.
    const int scale = exponent + 1;
    const int count = static_cast<int>(digits.size());
    // 1e7f has one digit and scale 8, above 7, so it prints as 1E+07; 12345678 also has scale 8
    // but eight digits, so it stays plain.
    if (scale > std::max(count, displayPrecision) || scale < -3) {
        out += digits[0];
        if (count > 1) out += '.' + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        // 0.0025 has digits "25" and scale -2, giving "0." + "00" + "25".
        out += "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
    } else if (scale >= count) {
        out += digits + std::string(static_cast<size_t>(scale - count), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(scale)) + '.' + digits.substr(static_cast<size_t>(scale));
    }
    return out;
}

}  // namespace

std::string FloatToString(float value) {
    return GeneralText(value, 7);
}

std::string DoubleToString(double value) {
    return GeneralText(value, 15);
}

}  // namespace platform
