#pragma once

#include <cstdint>
#include <string_view>

namespace morvane {

// How the JSON value reads a number's text: the whole text must be the number.
enum class NumberRead { OK, NOT_A_NUMBER, OUT_OF_RANGE };

// An optional sign and digits only.
NumberRead ReadInteger(std::string_view text, int64_t& value);
// Optional sign, digits, one point, digits (at least one digit in all), optional exponent; an underflow
// reads as the nearest float.
NumberRead ReadFloat(std::string_view text, float& value);

}  // namespace morvane
