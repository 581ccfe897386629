#include "zahlformat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
char g_trenner = '.';

// Exact decimal digits, correctly rounded (an exact half to the even digit), never looking at the C
// locale: to_chars where the library has it for floating point; otherwise (emscripten's libc++) musl's
// snprintf, which converts exactly as well and in WebAssembly only ever has the "C" locale.
std::string to_text(long double x, std::chars_format fmt, int precision) {
    if (x == 0) x = 0;  // drop the sign of a negative zero
    char buf[5100];  // room for the fixed form of the largest extended value
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, fmt, precision);
    if (ec != std::errc{}) return "?";
    return std::string(buf, end);
#else
    const char* const form = fmt == std::chars_format::scientific ? "%.*Le" : "%.*Lf";
    const int n = std::snprintf(buf, sizeof buf, form, precision, x);
    if (n < 0 || n >= static_cast<int>(sizeof buf)) return "?";
    return std::string(buf, static_cast<std::size_t>(n));
#endif
}

void put_separator(std::string& s) {
    for (char& c : s)
        if (c == '.') c = g_trenner;
}
}  // namespace

void set_dezimaltrenner(char c) { g_trenner = c; }
char dezimaltrenner() { return g_trenner; }

std::string format_exp4(long double x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    std::string s = to_text(x, std::chars_format::scientific, 3);  // e.g. "1.000e+00"
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    // Values at the very bottom of the range print more significant digits than they hold, but
    // the form stays the same.
    put_separator(mant);
    return mant + "E" + sign + digits;
}

std::string format_fixed5(long double x) {
    std::string s = to_text(x, std::chars_format::fixed, 5);
    put_separator(s);
    return s;
}

std::string format_fixed5_1(long double x) {
    std::string s = to_text(x, std::chars_format::fixed, 1);
    put_separator(s);
    if (s.size() < 5) s.insert(0, 5 - s.size(), ' ');
    return s;
}

std::string format_int(long long x) { return std::to_string(x); }
