#pragma once
// The desktop's first try at the common logarithm on the x87 unit (the software format goes straight to
// the integers of korrekt_gerundet.h): the value as hi + lo with a proven bound of its error, rounded only
// where the bound decides it, as in winkel_x87.h. Either way the result is the correctly rounded one.
//
// x = m · 2^e with m in [√½, √2), the node R ≈ 1/(1 + i/128) and u = m R - 1 as korrekt_gerundet.h takes
// them (|u| < 2^-7.49; u from the exact 128-bit product on integers, so u itself is exact to 2^-125):
//   log10 x = e log10 2 + log10(1/R) + log10 e · ln(1 + u),  ln(1 + u) = (u - u²/2) + u³ P(u).
// The bound (2^-64 the unit's rounding of one operation):
// - u = uh + ul: uh its first 63 bits, in two parts uh1 (32 bits) and uh2 (31 bits), ul the next 63.
// - w = u - u²/2 as wh + wl: uh² = uh1² + 2 uh1 uh2 + uh2², each product exact, uh - uh1²/2 exactly as a
//   sum of two; the rest, below 2^-38 |u|, with roundings below 2^-100 |u|.
// - u³ P(u) = u³ (1/3 - u/4 + ... + u^8/11): the first term left out below 2^-86 |u|, 1/3 exact as two
//   doubles of its 64-bit rounding (2^-81 |u|), the others as doubles far below; about 7 roundings of
//   2^-64 (um = uh + ul, z = um², um z, P's last step and the product) of a value below 2^-16.56 |u|:
//   below 2^-77.7 |u|.
// - log10 e = k + m + lo (32, 32 bits and a double), wh = wh1 + wh2 (32 bits each, split by 2^32 + 1):
//   k wh1 exact, the other products below 2^-31 of it with roundings far below.
// - e log10 2 = e L1 + e L2 with L1 of 48 bits (e L1 exact, |e| < 2^15), log10(1/R) from the table as 64
//   bits plus a double; the three large terms (e L1, the table's 64 bits, k wh1) summed exactly as sums
//   of two, the rest (below 2^-16 of the result) in lo with a few roundings: below 2^-80 of the result.
// The result is at least 0.15 when e != 0, at least 2^-9.3 when i != 0, and log10 e · ln(1 + u) itself
// for i = e = 0; the log term is at most 1.53 times the result. So the error is below 2^-76.8 of the
// result. The test takes e = 2^-76 |hi| (above the bound plus the rounding of lo ± e, |lo| being below
// 2^-15 |hi|: 2^-79 |hi|): where
// hi + (lo - e) and hi + (lo + e) round alike, that is the correctly rounded value.
#include <bit>
#include <cstdint>

#include "extended.h"
#include "festkomma.h"
#include "funktionstafeln.h"
#include "korrekt_gerundet.h"
#include "winkel_x87.h"

#ifndef SPEKTRON_EXTENDED_SOFT
namespace log_x87 {
using winkel_x87::Teile;

// log10(1/R) for the nodes i = LOG_ERSTER ... (the sign of i), 64 bits plus a double.
inline constexpr int KNOTEN_ANZAHL = static_cast<int>(std::size(funktionstafeln::LOG_R));
struct Knoten {
    Teile t[KNOTEN_ANZAHL];
};
constexpr Knoten knoten_bauen() {
    Knoten k{};
    for (int j = 0; j < KNOTEN_ANZAHL; ++j) k.t[j] = winkel_x87::teile(funktionstafeln::LOG10_R[j], j + funktionstafeln::LOG_ERSTER < 0);
    return k;
}
inline constexpr Knoten KNOTEN = knoten_bauen();
inline constexpr Teile LOG10_E = winkel_x87::teile(funktionstafeln::LOG10_E, false);
// log10 2 = L1 + L2: L1 its first 48 bits (so that e · L1 is exact), L2 the rest rounded to double.
inline constexpr long double LOG10_2_64 = winkel_x87::als_paar(funktionstafeln::LOG10_2).hi;
inline constexpr double L1 = static_cast<double>(ext::mal_zweihoch(0x9a209a84fbcfULL, -49));
inline constexpr double L2 = static_cast<double>((LOG10_2_64 - L1) + winkel_x87::als_paar(funktionstafeln::LOG10_2).lo);
static_assert(L1 < 0.30103 && L1 > 0.30102 && L2 > 0 && L2 < 0x1p-48);

// P(u) - 1/3's coefficients: 1/3 rounded to 64 bits as two doubles, the others as doubles.
inline constexpr long double C3_64 = ext::mal_zweihoch(0xaaaaaaaaaaaaaaab, -65);
inline constexpr double C3H = static_cast<double>(C3_64), C3L = static_cast<double>(C3_64 - C3H);
static_assert(C3H + static_cast<long double>(C3L) == C3_64);
inline constexpr double C5 = 0.2, C6 = -0x1.5555555555555p-3, C7 = 0x1.2492492492492p-3, C9 = 0x1.c71c71c71c71cp-4,
                        C10 = -0.1, C11 = 0x1.745d1745d1746p-4;

// ±2^k as a double (|k| < 1000).
inline double zweihoch(int k, bool minus) {
    return std::bit_cast<double>((static_cast<std::uint64_t>(1023 + k) << 52) | (minus ? 1ULL << 63 : 0));
}

// log10 x for finite x > 0 that is no power of ten: true if the bound decided.
inline bool versuch(long double x, long double& w) {
    using namespace festkomma;
    std::uint64_t s = 0;
    int e = 0;
    genau::zerlegen(x, s, e);
    // the node and u = m R - 1 exactly, as the integers take them
    const bool halbiert = s > 0xb504f333f9de6484ULL;
    if (halbiert) ++e;
    const int i = !halbiert ? static_cast<int>((s - (1ULL << 63) + (1ULL << 55)) >> 56) : -static_cast<int>(((0 - s) + (1ULL << 56)) >> 57);
    const int ki = i - funktionstafeln::LOG_ERSTER;
    const Doppel pr = produkt(s, funktionstafeln::LOG_R[ki]);
    Fest<2> v{{pr.hi, pr.lo}};
    if (halbiert) v = rechts(v, 1);
    bool u_neg = false;
    const Fest<2> u = abstand(v, eins<2>(), u_neg);  // |u| · 2^126
    long double uh1 = 0, uh2 = 0, ul = 0;
    if (!ist_null(u)) {
        const int z = fuehrende_nullen(u);  // >= 9
        const Fest<2> n = links(u, z - 1);  // the top bit at 62: |u| = (H + Lw 2^-63) 2^(-61 - z)
        const std::uint64_t h = n.w[0], lw = n.w[1] >> 1;
        const double sk = zweihoch(-61 - z, u_neg);
        uh1 = static_cast<long double>(static_cast<long long>(h & ~0x7fffffffULL)) * sk;
        uh2 = static_cast<long double>(static_cast<long long>(h & 0x7fffffffULL)) * sk;
        ul = static_cast<long double>(static_cast<long long>(lw)) * (sk * 0x1p-63);
    }
    const long double uh = uh1 + uh2;
    // w = u - u²/2 = wh + wl
    const ext::Paar w1 = ext::summe_schnell(uh, -0.5L * (uh1 * uh1));
    const long double wl = w1.lo + ((ul - uh1 * uh2) - (0.5L * (uh2 * uh2) + uh * ul));
    const long double wh = w1.hi;
    // u³ P(u) - its first term
    const long double um = uh + ul, z = um * um;
    const long double t = um * ((-0.25L + um * C5) + z * ((C6 + um * C7) + z * ((-0.125L + um * C9) + z * (C10 + um * C11))));
    const long double rest = (um * z) * (C3H + (C3L + t));
    // log10 e · (wh + wl + rest), its first part exact
    constexpr long double SPALTER = 0x1p32L + 1;
    const long double ws = wh * SPALTER, wh1 = ws - (ws - wh), wh2 = wh - wh1;
    const long double le_km = LOG10_E.k + static_cast<long double>(LOG10_E.m);
    const long double p1 = LOG10_E.k * wh1;
    const long double klein = (LOG10_E.k * wh2 + LOG10_E.m * wh1) + (LOG10_E.m * wh2 + (LOG10_E.lo * wh + le_km * (wl + rest)));
    // e log10 2 + log10(1/R) + that
    const Teile& k = KNOTEN.t[ki];
    const long double el = e;
    const ext::Paar s1 = ext::summe_exakt(el * L1, k.k + static_cast<long double>(k.m));
    const ext::Paar s2 = ext::summe_exakt(s1.hi, p1);
    const long double hi = s2.hi, lo = s2.lo + (s1.lo + ((el * L2 + k.lo) + klein));
    const long double fehler = __builtin_fabsl(hi) * 0x1p-76L;
    const long double r = hi + (lo + fehler);
    if (r != hi + (lo - fehler)) return false;
    w = r;
    return true;
}

}  // namespace log_x87
#endif
