#include "zahl_lesen.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cfloat>
#include <cmath>
#include <string>

#include <locale.h>

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

ParseResult parse_number(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    const std::size_t mant_begin = i;
    bool mant_digit = false;
    bool nonzero_digit = false;
    while (i < s.size() && is_digit(s[i])) mant_digit = true, nonzero_digit |= s[i++] != '0';
    bool point = false;
    if (i < s.size() && s[i] == '.') {
        point = true;
        ++i;
        while (i < s.size() && is_digit(s[i])) mant_digit = true, nonzero_digit |= s[i++] != '0';
    }
    bool exponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        exponent = true;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t exp_digits = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        if (i == exp_digits) return {ParseStatus::not_a_number};
    }
    if (i != s.size()) return {ParseStatus::not_a_number};
    if (!mant_digit && !point && !exponent) return {ParseStatus::not_a_number};  // empty, blanks, a sign alone

    if (!nonzero_digit) return {ParseStatus::number, negative ? -0.0L : 0.0L};

    // The grammar is checked above; strtold in the "C" locale does the correctly rounded conversion
    // and reports both ends of the range.
    const std::string body(s.substr(mant_begin));
    errno = 0;
#if defined(__EMSCRIPTEN__)
    // WebAssembly has only the "C" locale.
    const long double v = std::strtold(body.c_str(), nullptr);
#else
    static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const long double v = strtold_l(body.c_str(), nullptr, c_locale);
#endif
    if (std::isinf(v)) return {ParseStatus::number, negative ? -v : v};  // fails the range test
    if (errno == ERANGE || v < LDBL_MIN) {
        // Below the smallest normal number the text cannot be held faithfully.
        return {ParseStatus::arithmetic_error};
    }
    return {ParseStatus::number, negative ? -v : v};
}
