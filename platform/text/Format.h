#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// One argument of Format: an integer (its width matters for hexadecimal), a float, a double, a bool or a
// text. Texts are viewed, not copied; a FormatArg lives only for the Format call that it is built for.
class FormatArg {
public:
    enum class Kind { Integer, Float, Double, Bool, Text };

    FormatArg(int value) : FormatArg(static_cast<int64_t>(value), 32) {}
    FormatArg(long value) : FormatArg(static_cast<int64_t>(value), 8 * sizeof(long)) {}
    FormatArg(long long value) : FormatArg(static_cast<int64_t>(value), 64) {}
    FormatArg(unsigned value) : FormatArg(static_cast<uint64_t>(value), false, 32) {}
    FormatArg(unsigned long value) : FormatArg(static_cast<uint64_t>(value), false, 8 * sizeof(long)) {}
    FormatArg(unsigned long long value) : FormatArg(static_cast<uint64_t>(value), false, 64) {}
    FormatArg(float value) : kind_(Kind::Float), real_(value) {}
    FormatArg(double value) : kind_(Kind::Double), real_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bits_(value ? 1 : 0) {}
    FormatArg(const char* text)
        : kind_(Kind::Text), text_(text ? std::string_view(text) : std::string_view()) {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}

    Kind GetKind() const { return kind_; }
    bool IsNegative() const { return negative_; }
    // The integer's magnitude, and its two's-complement bits within its width.
    uint64_t Magnitude() const { return negative_ ? ~bits_ + 1 : bits_; }
    uint64_t Bits() const { return width_ == 64 ? bits_ : bits_ & 0xFFFFFFFFu; }
    double Real() const { return real_; }
    std::string_view Text() const { return text_; }

private:
    FormatArg(int64_t value, int width)
        : kind_(Kind::Integer), negative_(value < 0), width_(width), bits_(static_cast<uint64_t>(value)) {}
    FormatArg(uint64_t value, bool negative, int width)
        : kind_(Kind::Integer), negative_(negative), width_(width), bits_(value) {}

    Kind kind_;
    bool negative_ = false;
    int width_ = 64;
    uint64_t bits_ = 0;
    double real_ = 0;
    std::string_view text_;
};

// Composite formatting as the system's texts are written: "{0} of {1}", "{0:D2}", "{0:X04}", "{0:F1}",
// "{0:N0}", "{1:#,0}", an alignment "{0,5}" / "{0,-5}", and "{{" / "}}" for literal braces.
// Standard formats: D (digits, integers only), X/x (hexadecimal, integers only), F (fixed decimals,
// default 2), N (fixed decimals with "," grouping, default 2) and G or none (the general text); custom
// formats of the digit placeholders 0 and #, "," grouping and one ".", with literal text around them.
// Fractions round half away from zero. A text argument ignores its format. A malformed format (an
// unmatched brace, a missing argument, a format the argument cannot take) gives the format text unchanged.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(format, list);
}

}  // namespace platform
