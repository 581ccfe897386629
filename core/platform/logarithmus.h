#pragma once
#include <cfloat>
#include <cmath>

// The common logarithm in extended precision. With the x87 format the library's log10l is used. The C
// library of WebAssembly (quadruple-precision long double) computes log10l only to double precision;
// there the logarithm is formed here: x = m · 2^e with m in [√½, √2), ln m = 2 artanh s with
// s = (m - 1) / (m + 1), |s| ≤ 0.172, from its series in s²; terms beyond s^23 are small enough to be
// summed in double. Within about 2 units in the last place; x ≤ 0, infinities, NaN and numbers below
// the normal range go to the library. (Its sqrtl, atan2l, sinl and cosl are full quadruple precision;
// logl and expl are double precision only, like log10l, and not used.)
namespace log_detail {
#if LDBL_MANT_DIG == 113
constexpr long double LOG10_2_HI = 0x1.34413509f79fef311f12b358p-2L;  // 98 bits: e · HI is exact
constexpr long double LOG10_2_LO = 0x1.6f922f04d5a618a87a3e69314bcep-102L;
constexpr long double LOG10_E = 0x1.bcb7b1526e50e32a6ab7555f5a68p-2L;  // 1 / ln 10
constexpr long double WURZEL_HALB = 0x1.6a09e667f3bcc908b2fb1366ea95p-1L;

// Σ s^(2k) / (2k+1) for k from 1; the first eleven coefficients at full precision.
inline long double reihe(long double s2) {
    const double z = static_cast<double>(s2);
    double rest = 1.0 / 47;
    for (int k = 22; k >= 12; --k) rest = 1.0 / (2 * k + 1) + z * rest;
    long double p = static_cast<long double>(rest);
    p = 1.0L / 23 + s2 * p;
    p = 1.0L / 21 + s2 * p;
    p = 1.0L / 19 + s2 * p;
    p = 1.0L / 17 + s2 * p;
    p = 1.0L / 15 + s2 * p;
    p = 1.0L / 13 + s2 * p;
    p = 1.0L / 11 + s2 * p;
    p = 1.0L / 9 + s2 * p;
    p = 1.0L / 7 + s2 * p;
    p = 1.0L / 5 + s2 * p;
    p = 1.0L / 3 + s2 * p;
    return p;
}
#endif
}  // namespace log_detail

inline long double zehnerlogarithmus(long double x) {
#if LDBL_MANT_DIG == 113
    using namespace log_detail;
    if (!(x >= LDBL_MIN) || !(x <= LDBL_MAX)) return std::log10(x);
    int e = 0;
    long double m = std::frexp(x, &e);  // [0.5, 1)
    if (m < WURZEL_HALB) {
        m *= 2;
        --e;
    }
    const long double s = (m - 1) / (m + 1);
    const long double s2 = s * s;
    const long double ln_m = 2 * s + 2 * s * (s2 * reihe(s2));
    const long double ed = e;
    return ed * LOG10_2_HI + (ed * LOG10_2_LO + ln_m * LOG10_E);
#else
    return std::log10(x);
#endif
}
