#pragma once
#include <string>

#include "extended.h"

// Number texts in the forms the window shows, with the decimal separator `trenner` (the one the
// program writes with: a point, or a comma on a German system).

// "%.4e" form: four significant digits, correctly rounded, "E", the exponent's sign and at least
// three exponent digits: 1 -> "1.000E+000", -50 -> "-5.000E+001". Zero, also negative zero,
// has no minus sign.
std::string format_exp4(Extended x, char trenner = '.');
// "%.5f": 10 -> "10.00000".
std::string format_fixed5(Extended x, char trenner = '.');
// "%5.1f": one decimal, padded on the left with blanks to five characters: 0 -> "  0.0".
std::string format_fixed5_1(Extended x, char trenner = '.');
// Plain decimal integer, a minus sign only for negative values.
std::string format_int(long long x);
