#pragma once
// The desktop's first try at atan2 on the x87 unit (the software format goes straight to the integers of
// korrekt_gerundet.h): the angle as hi + lo with a proven bound of its error, rounded only where the
// bound decides it, as in winkel_x87.h. Either way the result is the correctly rounded one.
//
// With p = min(|y|, |x|), g = max (both in [2^-8000, 2^8000)), t = p/g <= 1 and the node T = j/128
// nearest q (1 - 2^-40), q the rounded quotient (so |t - T| <= 2^-8 (1 + 2^-39), and t >= T/2 (1 + 2^-41)):
//   atan t = atan T + atan u,  u = (p - T g) / (g + T p),  |u| <= |t - T| <= 2^-8 (1 + 2^-39).
// The bound (2^-64 the unit's rounding of one operation; F the final angle):
// - N = p - T g = nh + nl exactly: g = gh + gl split at 57 bits (by 2^7 + 1), so T gh and T gl are exact,
//   and p - T gh is exact (Sterbenz: T gh/2 <= p <= 2 T gh, which the low node gives for j = 1 too).
// - D = g + T p: d0 = its rounding (within 2^-63), dk = d0's first 32 bits and dr = D - dk from
//   (d0 - dk) + ((g - d0) + T ph + T pl), g - d0 exact, the roundings below 2^-94 D.
// - u0 = (nh + nl) / d0 within 5·2^-64 |u|; the residual N - u0 D with u0 = u1 + u2 (32 bits each), u1 dk
//   and u2 dk exact, u0 dr rounded: below 2^-94 |u| + 2^-121 T; ul = residual / d0 · (1 - u0²), since
//   atan(u0 + ul) = atan u0 + ul / (1 + u0²) + O(ul² u0): the angle's u part within 2^-90 (|u| + T).
// - atan u0 - u0 = u0 z (-1/3 + z/5 - z²/7 + z³/9), z = u0²: the first term left out below 2^-83.4 |u|,
//   -1/3 exact as two doubles of its 64-bit rounding (2^-83.6 |u|), the other coefficients as doubles far
//   below, its own roundings (4·2^-64 of a value below 2^-17.5 |u|) 2^-79.6 |u|.
// - atan T from the table as 64 bits plus a double: within 2^-118 relative; π/2 likewise.
// - The sum: hi = atan T + u0 exactly as a sum of two (atan T >= 2^-7 > |u0|, or atan T = 0), three
//   roundings of parts below 2^-17.5 |u| in lo: 2^-79.9 |u|. Then m·π/2 ± (hi + lo) for the other
//   quadrants (π/2 - W, π - W, π/2 + W), again a sum of two exactly, the rest below 2^-125 F.
// For j = 0 the angle is at least |u| (1 - 2^-17); for j >= 1 it is at least atan(2^-8) >= |u| (1 - 2^-16)
// and at least 0.39 T; in the other quadrants it is at least π/4 >= W. So the error is below 2^-78.5 of
// the result. The test takes e = 2^-76 |hi| (above the bound plus the rounding of lo ± e, |lo| being
// below 2^-17.4 |hi|: 2^-81.4 |hi|):
// where hi + (lo - e) and hi + (lo + e) round alike, that is the correctly rounded value.
#include "extended.h"
#include "funktionstafeln.h"
#include "winkel_x87.h"

#ifndef SPEKTRON_EXTENDED_SOFT
namespace arkus_x87 {
using winkel_x87::Teile;

// atan(j/128) for j = 0 ... 128, and π/2, as 64 bits (k + m) plus the rest rounded to double.
struct Knoten {
    Teile t[129];
};
constexpr Knoten knoten_bauen() {
    Knoten k{};
    for (int j = 0; j <= 128; ++j) k.t[j] = winkel_x87::teile(funktionstafeln::ARKUS[j], false);
    return k;
}
inline constexpr Knoten KNOTEN = knoten_bauen();
inline constexpr Teile PI_HALBE = winkel_x87::teile(funktionstafeln::PI_HALBE, false);

// -1/3 rounded to 64 bits, exactly as the sum of two doubles; the others as doubles.
inline constexpr long double A3_64 = -ext::mal_zweihoch(0xaaaaaaaaaaaaaaab, -65);
inline constexpr double A3H = static_cast<double>(A3_64), A3L = static_cast<double>(A3_64 - A3H);
static_assert(A3H + static_cast<long double>(A3L) == A3_64);
inline constexpr double A5 = 0.2, A7 = -0x1.2492492492492p-3, A9 = 0x1.c71c71c71c71cp-4;

// atan2 of a = |y| and b = |x| (finite, nonzero), the quadrant by the signs: true if the bound decided.
inline bool versuch(long double a, long double b, bool y_neg, bool x_neg, long double& w) {
    if (!(a >= 0x1p-8000L && a < 0x1p8000L && b >= 0x1p-8000L && b < 0x1p8000L)) return false;
    const bool tausch = a > b;  // |y| > |x|: π/2 - atan(|x|/|y|)
    const long double p = tausch ? b : a, g = tausch ? a : b;
    // T = j/128 nearest to t, taken a little low (q (1 - 2^-40)) so that p - T gh is exact for j = 1 too
    constexpr long double RUNDER = 0x1.8p56L;  // adding it rounds to a multiple of 2^-7
    const long double T = (p / g * (1 - 0x1p-40) + RUNDER) - RUNDER;
    constexpr long double SPALTER = 129;  // 2^7 + 1: parts of 57 and 7 bits
    const long double gs = g * SPALTER, gh = gs - (gs - g), gl = g - gh;
    const long double ps = p * SPALTER, ph = ps - (ps - p), pl = p - ph;
    // N = p - T g = nh + nl exactly; D = g + T p, rounded (d0) and as dk (32 bits) + dr
    const long double nh = p - T * gh, nl = -(T * gl);
    const long double d0 = g + T * p;
    constexpr long double SPALTER32 = 0x1p32L + 1;
    const long double ds = d0 * SPALTER32, dk = ds - (ds - d0);
    const long double dr = (d0 - dk) + (((g - d0) + T * ph) + T * pl);
    // u = N / D = u0 + ul: u0 from the rounded parts, ul from the residual N - u0 D
    const long double kehr = 1 / d0;
    const long double u0 = (nh + nl) * kehr;
    const long double us = u0 * SPALTER32, u1 = us - (us - u0), u2 = u0 - u1;
    const long double z = u0 * u0;
    const long double res = ((nh - u1 * dk) - u2 * dk) + (nl - u0 * dr);
    const long double ul = res * (kehr * (1 - z));  // atan(u0 + ul) = atan u0 + ul / (1 + u0²) + ...
    const long double z2 = z * z;
    const long double poly = (A3H + (A3L + z * A5)) + z2 * (A7 + z * A9);
    const long double rest = (u0 * z) * poly;  // atan u0 - u0
    const int j = winkel_x87::ganz_naechste(T * 128);
    // W = atan T + atan u
    const Teile& k = KNOTEN.t[j];
    const ext::Paar s = ext::summe_schnell(k.k + static_cast<long double>(k.m), u0);
    long double hi = s.hi, lo = s.lo + (k.lo + (ul + rest));
    if (tausch || x_neg) {  // π/2 - W, π - W or π/2 + W
        const long double m = tausch ? 1 : 2;
        const bool minus = tausch != x_neg;
        const long double ph_hi = PI_HALBE.k + static_cast<long double>(PI_HALBE.m);
        const ext::Paar t = ext::summe_schnell(m * ph_hi, minus ? -hi : hi);
        hi = t.hi;
        lo = t.lo + (m * PI_HALBE.lo + (minus ? -lo : lo));
    }
    const long double e = __builtin_fabsl(hi) * 0x1p-76L;
    const long double v = hi + (lo + e);
    if (v != hi + (lo - e)) return false;
    w = y_neg ? -v : v;
    return true;
}

}  // namespace arkus_x87
#endif
