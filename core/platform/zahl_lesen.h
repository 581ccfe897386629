#pragma once
#include <string_view>

#include "extended.h"

// Conversion of an entry text to an extended number.
// Accepted exactly: leading blanks; an optional "+" or "-"; digits, optionally a point and more
// digits (either run may be empty); optionally "E" or "e", an optional sign and at least one
// digit; nothing after that. A form without any digit before the exponent (".", "E5") is 0.
// Empty text, blanks only or a sign alone are not a number.
enum class ParseStatus { number, arithmetic_error, not_a_number };

struct ParseResult {
    ParseStatus status;
    Extended value = 0;  // for `number`; +-infinity when the text is beyond the range upwards
};

ParseResult parse_number(std::string_view text);
