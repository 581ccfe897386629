#include "zahl_lesen.h"

#include <algorithm>
#include <string>

#include "dezimal.h"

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

    if (!nonzero_digit) return {ParseStatus::number, negative ? -Extended(0) : Extended(0)};

    // The grammar is checked above: the digits of the mantissa and the exponent go to the correctly
    // rounded conversion.
    std::string ziffern;
    long exponent10 = 0;
    std::size_t k = mant_begin;
    for (; k < s.size() && is_digit(s[k]); ++k) ziffern += s[k];
    if (k < s.size() && s[k] == '.')
        for (++k; k < s.size() && is_digit(s[k]); ++k) ziffern += s[k], --exponent10;
    if (k < s.size() && (s[k] == 'E' || s[k] == 'e')) {
        ++k;
        const bool minus = k < s.size() && s[k] == '-';
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        long e = 0;
        for (; k < s.size(); ++k) e = std::min(e * 10 + (s[k] - '0'), 100000000L);  // far beyond the range either way
        exponent10 += minus ? -e : e;
    }
    const Extended v = dezimal::lesen(ziffern, exponent10, false);
    if (ext::ist_unendlich(v)) return {ParseStatus::number, negative ? -v : v};  // fails the range test
    // Below the smallest normal number the text cannot be held faithfully.
    if (v < ext::KLEINSTE_NORMALE) return {ParseStatus::arithmetic_error};
    return {ParseStatus::number, negative ? -v : v};
}
