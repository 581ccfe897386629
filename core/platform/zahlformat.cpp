#include "zahlformat.h"

#include <charconv>

#include "dezimal.h"

namespace {
// Exact decimal digits, correctly rounded (an exact half to the even digit), never looking at the C
// locale; the same in every build.
std::string to_text(Extended x, std::chars_format fmt, int precision) {
    if (x == 0) x = 0;  // drop the sign of a negative zero
    return fmt == std::chars_format::scientific ? dezimal::text_e(x, precision) : dezimal::text_f(x, precision);
}

void put_separator(std::string& s, char trenner) {
    for (char& c : s)
        if (c == '.') c = trenner;
}
}  // namespace

std::string format_exp4(Extended x, char trenner) {
    if (ext::ist_nan(x)) return "NAN";
    if (ext::ist_unendlich(x)) return x > 0 ? "INF" : "-INF";
    std::string s = to_text(x, std::chars_format::scientific, 3);  // e.g. "1.000e+00"
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    // Values at the very bottom of the range print more significant digits than they hold, but
    // the form stays the same.
    put_separator(mant, trenner);
    return mant + "E" + sign + digits;
}

std::string format_fixed5(Extended x, char trenner) {
    std::string s = to_text(x, std::chars_format::fixed, 5);
    put_separator(s, trenner);
    return s;
}

std::string format_fixed5_1(Extended x, char trenner) {
    std::string s = to_text(x, std::chars_format::fixed, 1);
    put_separator(s, trenner);
    if (s.size() < 5) s.insert(0, 5 - s.size(), ' ');
    return s;
}

std::string format_int(long long x) { return std::to_string(x); }
