/*
 * Expands "{index,alignment:spec}" placeholders in a format string. FormatArgs copies literal text
 * and hands each placeholder to Placeholder, which parses it, has Apply choose between a standard
 * letter format, a custom pattern and the general text, and pads the result. Fixed-point output
 * goes through Decimal, whose exact digits are rounded as text. A refusal travels up as an empty
 * optional or false, and FormatArgs then returns the format string unchanged, dropping whatever it
 * had built.
 */
#include "platform/text/Format.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text/FloatText.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// Precision, alignment and argument index above these are refused rather than allocated.
constexpr int MaxPrecision = 99;
constexpr int MaxAlignment = 999;
constexpr int MaxIndex = 999999;

// A number as exact decimal digits: the integer part without leading zeros ("0" for zero) and every
// fraction digit of its exact value.
struct Decimal {
    // Kept apart from the digits so that rounding works on the magnitude. It may be set for a
    // value of zero; the sign is dropped when the text is composed.
    bool negative = false;
    std::string whole = "0";
    std::string fraction;
};

Decimal DecimalOf(const FormatArg& arg) {
    Decimal d;
    if (arg.GetKind() == FormatArg::Kind::Integer) {
        d.negative = arg.IsNegative();
        d.whole = std::to_string(arg.Magnitude());
        return d;
    }
    // Every double is an integer times 2^-1074 at the finest, so 1074 fraction digits hold it exactly.
    std::string buffer(1500, '\0');
    // The value must be finite; the callers turn infinities and NaN away first. The largest double
    // has 309 whole digits, so with the point and 1074 fraction digits the text takes at most 1384
    // characters.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(arg.Real()),
                                      std::chars_format::fixed, 1074);
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    const size_t point = text.find('.');
    d.negative = std::signbit(arg.Real());
    d.whole = std::string(text.substr(0, point));
    d.fraction = std::string(text.substr(point + 1));
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
    return d;
}

// Rounds to exactly `decimals` fraction digits, half away from zero.
void Round(Decimal& d, size_t decimals) {
    if (d.fraction.size() <= decimals) {
        d.fraction.append(decimals - d.fraction.size(), '0');
        return;
    }
    // The digits are exact, so the first dropped one decides alone. 2.675 is stored slightly below
    // that value, as 2.67499..., and therefore rounds to 2.67 at two decimals.
    const bool up = d.fraction[decimals] >= '5';
    d.fraction.resize(decimals);
    if (!up) return;
    for (size_t i = d.fraction.size(); i-- > 0;) {
        if (d.fraction[i] != '9') {
            ++d.fraction[i];
            return;
        }
        d.fraction[i] = '0';
    }
    // The carry left the fraction, or there is none. 999.5 with no decimals turns "999" into
    // "000", and the insertion below makes it "1000".
    for (size_t i = d.whole.size(); i-- > 0;) {
        if (d.whole[i] != '9') {
            ++d.whole[i];
            return;
        }
        d.whole[i] = '0';
    }
    d.whole.insert(d.whole.begin(), '1');
}

bool IsZero(const Decimal& d) {
    // An empty part counts as zero, which matters because Custom may clear the whole part.
    return d.whole.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: for 1234567 that is
        // before the 2 (six left) and before the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// A rounded number as text; a result that rounds to zero carries no minus sign.
std::string Compose(const Decimal& d, bool grouping) {
    std::string out = d.negative && !IsZero(d) ? "-" : "";
    out += grouping ? Grouped(d.whole) : d.whole;
    if (!d.fraction.empty()) out += '.' + d.fraction;
    return out;
}

std::string GeneralText(const FormatArg& arg) {
    switch (arg.GetKind()) {
        case FormatArg::Kind::Integer:
            return (arg.IsNegative() ? "-" : "") + std::to_string(arg.Magnitude());
        case FormatArg::Kind::Float:
            // Narrowing back to float gets the short float digits: 0.1f prints as 0.1, not with
            // the digits of its double value.
            return FloatToString(static_cast<float>(arg.Real()));
        case FormatArg::Kind::Double:
            return DoubleToString(arg.Real());
        case FormatArg::Kind::Bool:
            return arg.Bits() ? "True" : "False";
        case FormatArg::Kind::Text:
            break;
    }
    return std::string(arg.Text());
}

bool IsNumber(const FormatArg& arg) {
    return arg.GetKind() == FormatArg::Kind::Integer || arg.GetKind() == FormatArg::Kind::Float ||
           arg.GetKind() == FormatArg::Kind::Double;
}

std::optional<std::string> Standard(const FormatArg& arg, char letter, std::optional<int> precision) {
    const bool integer = arg.GetKind() == FormatArg::Kind::Integer;
    switch (letter) {
        case 'D':
        case 'd': {
            if (!integer) return std::nullopt;
            std::string digits = std::to_string(arg.Magnitude());
            const size_t width = static_cast<size_t>(precision.value_or(0));
            // The precision is a minimum digit count that leaves out the sign: -5 with D3 gives
            // "-005", and longer numbers are not cut.
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            return (arg.IsNegative() ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            if (!integer) return std::nullopt;
            char buffer[17];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, arg.Bits(), 16);
            std::string digits(buffer, result.ptr);
            if (letter == 'X') {
                // std::to_chars writes hexadecimal letters in lower case, so X has to raise them.
                for (char& c : digits) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
            }
            const size_t width = static_cast<size_t>(precision.value_or(0));
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            return digits;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (!IsNumber(arg)) return std::nullopt;
            if (!integer && !std::isfinite(arg.Real())) return GeneralText(arg);
            Decimal d = DecimalOf(arg);
            Round(d, static_cast<size_t>(precision.value_or(2)));
            return Compose(d, letter == 'N' || letter == 'n');
        }
        case 'G':
        case 'g':
            // G takes no precision here: "G3" is refused, which leaves the whole format string
            // unexpanded.
            if (precision) return std::nullopt;
            return GeneralText(arg);
        default:
            return std::nullopt;
    }
}

// Custom formats: [literal] digit placeholders 0 and #, "," between placeholders for grouping, an
// optional "." with 0 (always shown) and # (shown when not zero) fraction places [literal].
std::optional<std::string> Custom(const FormatArg& arg, std::string_view spec) {
    if (!IsNumber(arg)) return std::nullopt;
    // The pattern spans the first to the last placeholder character. "$#,##0.00 net" splits into
    // "$", "#,##0.00" and " net", and turns 1234.5 into "$1,234.50 net".
    const size_t first = spec.find_first_of("0#.,");
    if (first == std::string_view::npos) return std::nullopt;
    const size_t last = spec.find_last_of("0#.,");
    const std::string_view prefix = spec.substr(0, first);
    const std::string_view suffix = spec.substr(last + 1);
    const std::string_view number = spec.substr(first, last - first + 1);
    // Quotes, escapes, sections, percent and exponent forms are not supported.
    for (const std::string_view literal : {prefix, suffix}) {
        if (literal.find_first_of("\\'\";%") != std::string_view::npos) return std::nullopt;
    }
    // A point or comma within the literal text stretches the span, so "0 pts." is refused here for
    // the letters it then contains.
    if (number.find_first_not_of("0#.,") != std::string_view::npos ||
        number.find_first_of("0#") == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    if (fraction.find_first_of(".,") != std::string_view::npos) return std::nullopt;

    bool grouping = false;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != ',') continue;
        // A comma not between two placeholders would scale the number; not supported.
        if (i == 0 || i + 1 == whole.size() || whole[i - 1] == ',' || whole[i + 1] == ',')
            return std::nullopt;
        grouping = true;
    }
    const size_t firstZero = whole.find('0');
    size_t minWhole = 0;
    if (firstZero != std::string_view::npos) {
        // Once a 0 has appeared, each later placeholder demands a digit, even a #: "0##" shows 7
        // as "007".
        for (size_t i = firstZero; i < whole.size(); ++i) minWhole += whole[i] == ',' ? 0 : 1;
    }
    const size_t lastZero = fraction.rfind('0');
    const size_t minFraction = lastZero == std::string_view::npos ? 0 : lastZero + 1;

    // Comes after the pattern checks, so a bad pattern is refused for infinities and NaN too.
    // Their text is returned without prefix or suffix.
    if (arg.GetKind() != FormatArg::Kind::Integer && !std::isfinite(arg.Real())) return GeneralText(arg);
    Decimal d = DecimalOf(arg);
    // Rounding first pads to the full number of places, then the loop trims zeros down to the
    // required ones: "0.0#" shows 3 as "3.0" and 2.25 as "2.25".
    Round(d, fraction.size());
    while (d.fraction.size() > minFraction && d.fraction.back() == '0') d.fraction.pop_back();
    // Without a required whole digit the zero goes: "#.##" shows 0.5 as ".5", and "#" shows 0 as
    // no digits at all.
    if (d.whole == "0" && minWhole == 0) d.whole.clear();
    if (d.whole.size() < minWhole) d.whole.insert(0, minWhole - d.whole.size(), '0');

    // Tested after rounding, so -0.004 under "0.00" has no sign. The sign stands before the
    // prefix: "-$5", not "$-5".
    std::string out = d.negative && !IsZero(d) ? "-" : "";
    out += prefix;
    out += grouping ? Grouped(d.whole) : d.whole;
    if (!d.fraction.empty()) out += '.' + d.fraction;
    out += suffix;
    return out;
}

std::optional<std::string> Apply(const FormatArg& arg, std::string_view spec) {
    if (spec.empty()) return GeneralText(arg);
    // A text argument ignores its spec, even one that would be refused for a number.
    if (arg.GetKind() == FormatArg::Kind::Text) return std::string(arg.Text());
    const char letter = spec[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    const std::string_view digits = spec.substr(1);
    // A letter followed by nothing but digits is treated as a standard format and never falls back
    // to a custom one, so "m0" is refused as an unknown letter.
    if (isLetter && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        std::optional<int> precision;
        if (!digits.empty()) {
            int value = 0;
            const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (result.ec != std::errc() || value > MaxPrecision) return std::nullopt;
            precision = value;
        }
        return Standard(arg, letter, precision);
    }
    // A bool ignores a custom pattern, whereas the standard letters other than G refuse it above.
    if (arg.GetKind() == FormatArg::Kind::Bool) return GeneralText(arg);
    return Custom(arg, spec);
}

// Reads a decimal number of at most `limit` at pos; none when there are no digits.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, int limit) {
    const size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    int value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + pos, value);
    // A digit run too long for an int is reported in result.ec and refused like a value over the
    // limit. pos has moved past the digits even then; the callers give up at that point.
    if (pos == start || result.ec != std::errc() || value > limit) return std::nullopt;
    return value;
}

// One placeholder starting after its "{"; appends its text and moves pos past its "}".
bool Placeholder(std::string_view format, size_t& pos, std::span<const FormatArg> args, std::string& out) {
    const std::optional<int> index = ReadNumber(format, pos, MaxIndex);
    if (!index || static_cast<size_t>(*index) >= args.size()) return false;
    int alignment = 0;
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        const bool left = pos < format.size() && format[pos] == '-';
        if (left) ++pos;
        // Digits must follow directly, so a space after the comma is refused.
        const std::optional<int> width = ReadNumber(format, pos, MaxAlignment);
        if (!width) return false;
        alignment = left ? -*width : *width;
    }
    std::string_view spec;
    if (pos < format.size() && format[pos] == ':') {
        const size_t end = format.find_first_of("{}", pos + 1);
        // The spec ends at the first brace, which must be a closing one; there is no way to escape
        // a brace inside it.
        if (end == std::string_view::npos || format[end] != '}') return false;
        spec = format.substr(pos + 1, end - pos - 1);
        pos = end;
    }
    if (pos >= format.size() || format[pos] != '}') return false;
    ++pos;
    const std::optional<std::string> text = Apply(args[static_cast<size_t>(*index)], spec);
    if (!text) return false;
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    // Width is counted in UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but fills one
    // place.
    const size_t length = Utf16Length(*text);
    const std::string padding(length < width ? width - length : 0, ' ');
    // A negative alignment puts the padding on the right: 42 under "{0,-5}" becomes "42" and three
    // spaces. Text wider than the field is kept whole.
    out += alignment < 0 ? *text + padding : padding + *text;
    return true;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t pos = 0; pos < format.size();) {
        const char c = format[pos];
        if (c != '{' && c != '}') {
            out += c;
            ++pos;
        } else if (pos + 1 < format.size() && format[pos + 1] == c) {
            // A doubled brace stands for one literal brace, and both characters are consumed so
            // that the second does not open a placeholder.
            out += c;
            pos += 2;
        } else if (c == '}') {
            return std::string(format);
        } else {
            ++pos;
            if (!Placeholder(format, pos, args, out)) return std::string(format);
        }
    }
    return out;
}

}  // namespace platform
