#pragma once
// The desktop's first try at atan2 on the x87 unit (the software format goes straight to the integers of
// korrekt_gerundet.h): the angle as hi + lo with a proven bound of its error, rounded only where the
// bound decides it, as in winkel_x87.h. Either way the result is the correctly rounded one.
//
// With p = min(|y|, |x|), g = max (both in [2^-8000, 2^8000)), t = p/g <= 1 and the node T = j/128
// nearest t (j from the rounded quotient: |t - T| <= 2^-8 (1 + 2^-55)):
//   atan t = atan T + atan u,  u = (p - T g) / (g + T p),  |u| <= |t - T| <= 2^-8 (1 + 2^-55).
// The bound (2^-64 the unit's rounding of one operation; F the final angle):
// - N = p - T g and D = g + T p as sums of two: g = gh + gl (and p alike) split at 57 bits, so that
//   j·gh and j·gl are exact (j < 2^7, or 2^7); p - j gh/128 exactly as a sum of two, D's first sum exact
//   (g >= T p); what the two small parts' roundings leave is below 2^-121 T g and 2^-120 g.
// - u = uh + ul: uh = N·(1/D) to a few roundings, the residual N - uh·D from the exact product of uh and
//   D's first part, times 1/D, with D's low part as a first-order term: within 2^-111 (|u| + T).
// - atan u - u = u z (-1/3 + z/5 - z²/7 + z³/9), z = um², um = uh + ul rounded: the first term left out
//   below 2^-83.4 |u|, -1/3 exact as two doubles (its rounding to 64 bits errs by 2^-83.6 |u|), um's
//   rounding moves it by 2^-80 |u|, its own roundings (4·2^-64 of a value below 2^-17.5 |u|) 2^-79.6 |u|.
// - atan T from the table as 64 bits plus a double: within 2^-118 relative; π/2 likewise.
// - The sum: hi = atan T + uh exactly as a sum of two (atan T >= 2^-7 > |uh|, or atan T = 0), three
//   roundings of parts below 2^-17.5 |u| in lo: 2^-79.9 |u|. Then m·π/2 ± (hi + lo) for the other
//   quadrants (π/2 - W, π - W, π/2 + W), again a sum of two exactly, the rest below 2^-125 F.
// For j = 0 the angle is at least |u| (1 - 2^-17); for j >= 1 it is at least atan(2^-8 (1 - 2^-55)) >=
// |u| (1 - 2^-16) and at least 0.39 T; in the other quadrants it is at least π/4 >= W. So the error is
// below 2^-77.5 of the result. The test takes e = 2^-76 |hi| (above the bound plus the rounding of lo ± e,
// 2^-127 |hi|): where hi + (lo - e) and hi + (lo + e) round alike, that is the correctly rounded value.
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

// v rounded to an integer by the unit's own rounding (nearest), as the integer register needs it.
inline int ganz_naechste(long double v) {
    int j;
    asm("fistpl %0" : "=m"(j) : "t"(v) : "st");
    return j;
}

// atan2 of a = |y| and b = |x| (finite, nonzero), the quadrant by the signs: true if the bound decided.
inline bool versuch(long double a, long double b, bool y_neg, bool x_neg, long double& w) {
    if (!(a >= 0x1p-8000L && a < 0x1p8000L && b >= 0x1p-8000L && b < 0x1p8000L)) return false;
    const bool tausch = a > b;  // |y| > |x|: π/2 - atan(|x|/|y|)
    const long double p = tausch ? b : a, g = tausch ? a : b;
    const int j = ganz_naechste(p / g * 128);
    const long double jl = j;
    constexpr long double SPALTER = 129;  // 2^7 + 1: parts of 57 and 7 bits
    const long double gs = g * SPALTER, gh = gs - (gs - g), gl = g - gh;
    const long double ps = p * SPALTER, ph = ps - (ps - p), pl = p - ph;
    // N = p - T g and D = g + T p, each as a sum of two
    const ext::Paar n1 = ext::summe_exakt(p, -(jl * gh * 0x1p-7L));
    const long double nh = n1.hi, nl = n1.lo - jl * gl * 0x1p-7L;
    const ext::Paar d1 = ext::summe_schnell(g, jl * ph * 0x1p-7L);
    const long double dh = d1.hi, dl = d1.lo + jl * pl * 0x1p-7L;
    // u = N / D = uh + ul
    const long double kehr = 1 / dh;
    const long double uh = nh * kehr;
    const ext::Paar q = ext::produkt_exakt(uh, dh);
    const long double ul = ((((nh - q.hi) - q.lo) + nl) - uh * dl) * kehr;
    const long double um = uh + ul, z = um * um;
    const long double rest = (um * z) * (A3H + (A3L + z * (A5 + z * (A7 + z * A9))));  // atan u - u
    // W = atan T + atan u
    const Teile& k = KNOTEN.t[j];
    const ext::Paar s = ext::summe_schnell(k.k + static_cast<long double>(k.m), uh);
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
