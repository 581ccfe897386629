#pragma once
// Exact conversions between decimal text and the extended format, the same in every build: the digits
// of a number are its exact decimal expansion, rounded once (an exact half to the even digit), and a
// decimal number is rounded once to the nearest extended number (a tie to the even significand). Done
// on big integers; no other floating-point format in between.
#include <string>
#include <string_view>

#include "extended.h"

namespace dezimal {

// The printf forms: "%.*e", "%.*f" and "%.*g" (no flags, no width), with a point, for any extended
// value; "inf", "-inf" and "nan" like the standard conversions.
std::string text_e(Extended x, int nachkommastellen);
std::string text_f(Extended x, int nachkommastellen);
std::string text_g(Extended x, int stellen);

// The number  (negative ? -1 : 1) · ziffern · 10^exponent10  rounded to the extended format (to an
// infinity beyond the largest number); ziffern holds decimal digits only (leading zeros allowed, empty
// means 0). Any length.
Extended lesen(std::string_view ziffern, long exponent10, bool negativ);

}  // namespace dezimal
