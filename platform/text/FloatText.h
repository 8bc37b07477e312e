#pragma once

#include <string>

namespace platform {

// The general text of a number as the system's texts show it: the shortest digits that read back to the
// same value, in plain notation unless the decimal exponent is at least the type's display precision
// (7 digits for float, 15 for double, or more when the shortest form has more digits) or below -4, in
// which case "1E+20" / "1.5E-05" (at least two exponent digits, sign always written). Not-a-number and
// infinities print as "NaN", "Infinity" and "-Infinity"; '.' is the decimal point, with no grouping.
std::string FloatToString(float value);
std::string DoubleToString(double value);

}  // namespace platform
