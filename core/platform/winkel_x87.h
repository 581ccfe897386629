#pragma once
// The desktop's first try at sine and cosine on the x87 unit (the software format of the other builds
// goes straight to the integers of korrekt_gerundet.h, which are far cheaper there): the value as a sum
// hi + lo with a proven bound of its error; the rounding of hi + lo is taken only where the bound
// decides it, otherwise the caller asks the integers. Either way the result is the correctly rounded one.
//
// The bound, relative to the result (2^-64 the unit's rounding of one operation):
// - Reduction (|x| < 2^19, n < 2^20): n·P1 and n·P2 are exact (44-bit parts), x - n·P1 is exact (the two
//   lie within a factor of two), the error of r1 = a - b is kept exactly (below |x| = 2^10 by the fast sum
//   of two: |b| < 2^-34.7 <= |a| wherever |r| >= 2^-30); t = err - n·P3 rounds once
//   (|t| <= 2^-64 |r| + 2^-71) and |π/2 - (P1 + P2 + P3)| < 2^-144 (P3 a double): r + r_lo is within
//   2^-128 |r| + 2^-123 of x - n·π/2, below 2^-93 relative for |r| >= 2^-30 (smaller ones go to the integers).
// - Kernel: r = a + b with a = i/64 and b = r - a exact (Sterbenz), |b| <= 1/128, z = b²; sin b - b =
//   b z (-1/6 + z/120 - z²/5040 + z³/9!) and cos b - 1 = z (-1/2 + z/24 - z²/720 + z³/8!), the terms left
//   out below 2^-81 |b| and 2^-92; sin(a + b) = SA + CA·b + (CA (sin b - b) + SA (cos b - 1) + the
//   tables' low parts + r_lo (CA - SA·b)), cos alike, with SA, CA = sin a, cos a to 116 bits in parts
//   (r_lo times the derivative to first order in b: r_lo CA alone would leave r_lo SA b, up to 2^-71.6),
//   CA·b (SA·b) as k·bh exact (k the first 32 bits of CA, bh those of b) plus small parts, and the sum
//   with SA (CA) exact; the rest, below 2^-13 of the result,
//   errs by less than 6 roundings of 2^-64 times 2^-14 of SA (CA): below 2^-74.5 relative, on results
//   >= SA/2 (i >= 1) or >= 0.69 (cosine). For i = 0 the series of b itself: below 2^-77. The tables' low
//   parts as doubles err by 2^-116 relative, the coefficients from 1/120 and 1/24 on as doubles by less
//   than 2^-85 of the result (-1/6 is exact as two doubles); with the reduction's 2^-93 the whole stays
//   below 2^-74.4.
// The test takes e = 2^-73 |hi| (above the bound plus the rounding of lo ± e, below 2^-77 |hi|): the
// exact value lies between hi + (lo - e) and hi + (lo + e) as rounded, so where both round to the same
// number that is the correctly rounded value (rounding is monotonic).
#include "extended.h"
#include "funktionstafeln.h"

#ifndef SPEKTRON_EXTENDED_SOFT
namespace winkel_x87 {

struct Paar {
    long double hi, lo;
};
// A table entry (four words, values in [0, 4)) as an extended pair, both parts cut: within 2^-127.
constexpr Paar als_paar(const funktionstafeln::Vier& t) {
    int z = 0;
    int w = 0;
    while (w < 4 && t[w] == 0) ++w;
    if (w == 4) return {0, 0};
    std::uint64_t v[6] = {t[0], t[1], t[2], t[3], 0, 0};
    z = 64 * w + __builtin_clzll(t[w]);
    const int ws = z / 64, bs = z % 64;
    auto wort = [&](int i) { return bs == 0 ? v[i + ws] : (v[i + ws] << bs) | (v[i + ws + 1] >> (64 - bs)); };
    // value = word0 · 2^(2 - 64 - z) + word1 · 2^(2 - 128 - z)
    return {ext::mal_zweihoch(wort(0), 2 - 64 - z), ext::mal_zweihoch(wort(1), 2 - 128 - z)};
}
// sin(i/64), cos(i/64) as hi + lo, and hi split into its first 32 bits k and the rest m = hi - k (so
// that k · b is exact for the b of 32 bits below).
struct Eintrag {
    long double hi, lo, k, m;
};
constexpr Eintrag eintrag(const funktionstafeln::Vier& t) {
    const Paar p = als_paar(t);
    Eintrag e{p.hi, p.lo, 0, 0};
    if (p.hi != 0) {
        // the significand's top 32 bits, from the table's words as above
        int w = 0;
        while (t[w] == 0) ++w;
        const int z = 64 * w + __builtin_clzll(t[w]);
        const int ws = z / 64, bs = z % 64;
        const std::uint64_t v0 = bs == 0 ? t[ws] : (t[ws] << bs) | (ws + 1 < 4 ? t[ws + 1] >> (64 - bs) : 0);
        e.k = ext::mal_zweihoch(v0 & ~0xffffffffULL, 2 - 64 - z);
        e.m = p.hi - e.k;
    }
    return e;
}
// The entries the kernel reads, for i = -52 ... 52 at index i + 52 (sin(-a) = -sin a, so the sign of
// the remainder needs no branch): the value's first 32 bits k, the next 32 m (k + m its 64 bits, exact
// in the unit) and the rest lo rounded to double. All three are doubles: the unit loads a double far
// faster than an extended number.
struct Teile {
    double k, m, lo;
};
struct Tafel {
    Teile t[2][105];  // sine, cosine
};
constexpr Teile teile(const funktionstafeln::Vier& t, bool minus) {
    const Eintrag e = eintrag(t);
    const double k = static_cast<double>(e.k), m = static_cast<double>(e.m), lo = static_cast<double>(e.lo);
    return minus ? Teile{-k, -m, -lo} : Teile{k, m, lo};
}
constexpr Tafel tafel_bauen() {
    Tafel t{};
    for (int i = -52; i <= 52; ++i) {
        const int j = i < 0 ? -i : i;
        t.t[0][i + 52] = teile(funktionstafeln::SINUS[j], i < 0);
        t.t[1][i + 52] = teile(funktionstafeln::KOSINUS[j], false);
    }
    return t;
}
inline constexpr Tafel TAFEL = tafel_bauen();
static_assert(TAFEL.t[0][52 + 7].k + static_cast<long double>(TAFEL.t[0][52 + 7].m) == eintrag(funktionstafeln::SINUS[7]).hi);

// π/2 = P1 + P2 + P3 to 144 bits; P1, P2 have 44 bits (exact products with n), P3 is a double.
inline constexpr long double P1 = ext::mal_zweihoch(0xc90fdaa2217, -43);
inline constexpr long double P2 = -ext::mal_zweihoch(0xe7b9676733b, -88);
inline constexpr double P3 = static_cast<double>(ext::mal_zweihoch(0xb80dc1cd129024e1, -155));
inline constexpr long double ZWEI_DURCH_PI = 0x1.45f306dc9c883p-1;  // only picks the quadrant

// v rounded to an integer by the unit's own rounding (nearest, ties to even), into an integer register:
// fistp, whose store the load takes over at once (an extended store read as an integer stalls).
inline int ganz_naechste(long double v) {
    int j;
    asm("fistpl %0" : "=m"(j) : "t"(v) : "st");
    return j;
}
// v rounded to an integer as a number (|v| < 2^62): adding and taking away 1.5 · 2^63.
inline long double gerundet(long double v) {
    constexpr long double RUNDER = 0x1.8p63L;
    return (v + RUNDER) - RUNDER;
}

// The kernels' coefficients: -1/6 exactly as the sum of two doubles (its rounding to double alone would
// err by 2^-70 of sin b), the others as doubles.
inline constexpr long double S3_64 = -ext::mal_zweihoch(0xaaaaaaaaaaaaaaab, -66);
inline constexpr double S3H = static_cast<double>(S3_64), S3L = static_cast<double>(S3_64 - S3H);
static_assert(S3H + static_cast<long double>(S3L) == S3_64);
inline constexpr double S5 = 0x1.1111111111111p-7, S7 = -0x1.a01a01a01a01ap-13, S9 = 0x1.71de3a556c734p-19;
inline constexpr double C4 = 0x1.5555555555555p-5, C6 = -0x1.6c16c16c16c17p-10, C8 = 0x1.a01a01a01a01ap-16;

// x = n · π/2 + r + r_lo: the quadrant n mod 4 and the remainder; false where |r| is too small for the
// bound (or too large, only where the unit is emulated coarsely).
struct Rest {
    long double r, r_lo;
    unsigned quadrant;
};
[[gnu::always_inline]] inline bool reduzieren(long double x, Rest& rest) {
    if (__builtin_fabsl(x) < 0.75L) {  // n = 0: the steps below give r = x and r_lo = 0 exactly
        rest = {x, 0, 0};
        return true;  // no reduction's error to bound (the callers take |x| >= 2^-32)
    }
    const long double v = x * ZWEI_DURCH_PI;
    const long double n = gerundet(v);
    const long double a0 = x - n * P1, b0 = n * P2;
    const long double r1 = a0 - b0;
    long double fehler;  // a0 - b0 - r1 exactly
    if (__builtin_fabsl(x) < 0x1p10L) {
        fehler = (a0 - r1) - b0;  // |b0| < 2^-34.7 <= |a0| where |r| >= 2^-30 (else r is refused below)
    } else {
        const long double bv = r1 - a0;
        fehler = (a0 - (r1 - bv)) + (-b0 - bv);
    }
    const long double t = fehler - n * P3;
    const long double r = r1 + t;
    rest = {r, (r1 - r) + t, static_cast<unsigned>(ganz_naechste(v)) & 3u};  // the same integer as n
    const long double betrag = __builtin_fabsl(r);
    return betrag >= 0x1p-30L && betrag < 0.8125;
}

// What sin r and cos r share: r = a + b with a = i/64 the nearest node, b = bh + bl (bh a multiple of
// 2^-39, 32 bits, |bl| <= 2^-40, so that k · bh is exact for a table's first 32 bits k), sin b - b and
// cos b - 1.
struct Kern {
    long double b, bh, bl, sb_rest, cb_rest;
    int i;
};
[[gnu::always_inline]] inline Kern kern_teile(long double r) {
    Kern k{};
    k.i = ganz_naechste(r * 64);  // the nearest i/64, with r's sign
    constexpr long double RUNDER_64 = 0x1.8p57L;  // adding it rounds to a multiple of 1/64 (as i)
    const long double a = (r + RUNDER_64) - RUNDER_64;
    const long double b = r - a;
    const long double z = b * b, z2 = z * z;
    k.b = b;
    k.sb_rest = (b * z) * ((S3H + (S3L + z * S5)) + z2 * (S7 + z * S9));  // sin b - b
    k.cb_rest = z * ((-0.5L + z * C4) + z2 * (C6 + z * C8));               // cos b - 1
    constexpr long double TEILER = 0x1.8p24L;
    k.bh = (b + TEILER) - TEILER;
    k.bl = b - k.bh;
    return k;
}

// sin r (kosinus false) or cos r, correctly rounded, if the bound decides; both as A + B b + A (cos b - 1)
// + B (sin b - b) + B r_lo with (A, B) = (sin a, cos a) for the sine and (cos a, -sin a) for the cosine
// (-sin a = sin(-a): the entry of -i).
[[gnu::always_inline]] inline bool kern_wert(const Kern& k, long double r, long double r_lo, bool kosinus, long double& y) {
    long double hi, lo;
    if (k.i == 0) {
        if (!kosinus) hi = r, lo = r_lo + k.sb_rest;
        else hi = 1, lo = k.cb_rest - k.b * r_lo;
    } else {
        const int kv = kosinus;  // by index, not by branch: the quadrant is seldom predictable
        const Teile& A = TAFEL.t[kv][52 + k.i];
        const Teile& B = TAFEL.t[1 - kv][52 + (kosinus ? -k.i : k.i)];
        const long double a_hi = A.k + static_cast<long double>(A.m), b_hi = B.k + static_cast<long double>(B.m);
        const ext::Paar s = ext::summe_schnell(a_hi, B.k * k.bh);
        // r_lo times the derivative B cos b - A sin b ≈ B - A b (B alone would err by r_lo A b, 2^-71.6)
        const long double klein = ((B.k * k.bl + B.m * k.b) + B.lo * k.b) + (b_hi - a_hi * k.b) * r_lo;
        hi = s.hi, lo = (s.lo + (a_hi * k.cb_rest + (klein + A.lo))) + b_hi * k.sb_rest;  // the latest last
    }
    // decided when the rounding of hi + lo is the same at both ends of the error's interval
    const long double e = __builtin_fabsl(hi) * 0x1p-73L;
    const long double w = hi + (lo + e);
    if (w != hi + (lo - e)) return false;
    y = w;
    return true;
}

// sin x or cos x for 2^-32 <= |x| < 2^19 from its remainder: ±sin r or ±cos r by the quadrant.
[[gnu::always_inline]] inline bool aus_kern(const Rest& rest, const Kern& k, bool kosinus, long double& y) {
    const unsigned q = rest.quadrant;
    const bool cos_von_r = kosinus != (q & 1);  // cos r for quadrants 0 and 2 of the cosine
    const bool minus = kosinus ? (q == 1 || q == 2) : (q >= 2);
    constexpr double VORZEICHEN[2] = {1, -1};
    if (!kern_wert(k, rest.r, rest.r_lo, cos_von_r, y)) return false;
    y *= VORZEICHEN[minus];
    return true;
}
[[gnu::always_inline]] inline bool versuch(long double x, bool kosinus, long double& y) {
    Rest rest{};
    return reduzieren(x, rest) && aus_kern(rest, kern_teile(rest.r), kosinus, y);
}
// Both with one reduction and one kernel's shared parts: whether each decided.
[[gnu::always_inline]] inline void versuch_beide(long double x, long double& s, long double& c, bool& s_da, bool& c_da) {
    Rest rest{};
    if (!reduzieren(x, rest)) return;
    const Kern k = kern_teile(rest.r);
    s_da = aus_kern(rest, k, false, s);
    c_da = aus_kern(rest, k, true, c);
}

}  // namespace winkel_x87
#endif
