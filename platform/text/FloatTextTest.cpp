/*
 * Checks number texts in two ways: tables of exact expected strings around the switch between
 * plain and exponent notation, and a sweep that parses the texts back and compares values.
 */
#include "platform/text/FloatText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace platform {
namespace {

TEST(FloatText, GeneralFormOfFloats) {
    const std::pair<float, const char*> cases[] = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {1e20f, "1E+20"},
        {-2.5e-7f, "-2.5E-07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {12345678.0f, "12345678"},  // needs all eight digits, so it stays plain
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FloatToString(value), expected);
}

TEST(FloatText, GeneralFormOfDoubles) {
    // 1e14 has scale 15, equal to the display precision, and stays plain; 1e15 has scale 16 and
    // switches. The long value needs 17 digits for scale 18, so it switches too.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},       {1e14, "100000000000000"},
        {1e15, "1E+15"},    {123456789012345678.0, "1.2345678901234568E+17"},
        {1e-300, "1E-300"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(DoubleToString(value), expected);
}

TEST(FloatText, EveryFloatReadsBackExactly) {
    // A spread of bit patterns across all exponents, both signs.
    for (uint32_t bits = 0x00000001; bits < 0x7F800000; bits += 0x00012345) {
        for (const uint32_t sign : {0u, 0x80000000u}) {
            const uint32_t pattern = bits | sign;
            float value;
            std::memcpy(&value, &pattern, sizeof value);
            const std::string text = FloatToString(value);
            EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        }
    }
}

}  // namespace
}  // namespace platform
