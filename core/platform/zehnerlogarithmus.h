#pragma once
#include "extended.h"

// The common logarithm in extended precision, the program's own in every build: x = m · 2^e with m in
// [√½, √2), ln m = 2 artanh s with s = (m - 1) / (m + 1), |s| < 0.172, from its series in s² up to
// s^27; log10 x = e · log10 2 + ln m · log10 e, the leading terms carried in two parts. Within about
// half a unit in the last place. 0 gives -∞, a negative x NaN, +∞ itself.
namespace log_detail {
inline constexpr Extended LOG10_2_HI = ext::mal_zweihoch(0x9a209a84fbd0, -49);  // 48 bits: e · HI is exact
inline constexpr Extended LOG10_2_LO = -ext::mal_zweihoch(0x8677076a653f4837, -117);
inline constexpr Extended LOG10_E = ext::mal_zweihoch(0xde5bd8a937287195, -65);  // 1 / ln 10
inline constexpr double LOG10_E_LO = 0x1.aadd557d699eep-68;
inline constexpr Extended WURZEL_HALB = ext::mal_zweihoch(0xb504f333f9de6484, -64);
}  // namespace log_detail

inline Extended zehnerlogarithmus(Extended x) {
    using namespace log_detail;
    if (ext::ist_nan(x)) return x + x;
    if (x == 0) return -1 / ext::betrag(x);  // -∞
    if (x < 0) return (x - x) / (x - x);    // NaN, the invalid operation's own
    if (ext::ist_unendlich(x)) return x;
    // m · 2^e, m in [0.5, 1), then in [√½, √2)
    const ext::Bits b = ext::bits(x);
    std::uint64_t sig = b.m;
    int e = static_cast<int>(b.se & 0x7fff);
    if (!(sig >> 63)) {  // subnormal
        const int z = __builtin_clzll(sig);
        sig <<= z;
        e = 1 - z;
    }
    e -= 16382;  // x = 0.sig · 2^e
    Extended m = ext::aus_bits(sig, 16382);
    if (m < WURZEL_HALB) {
        m *= 2;
        --e;
    }
    // s = f / d in two parts: f = m - 1 is exact, d = m + 1 has one bit too many, the quotient's error
    // comes back from the exact product s · d.
    const Extended f = m - 1;
    const ext::Paar d = ext::summe_exakt(m, 1);
    const Extended s = f / d.hi;
    const ext::Paar sd = ext::produkt_exakt(s, d.hi);
    const Extended s_lo = (((f - sd.hi) - sd.lo) - s * d.lo) / d.hi;
    const Extended z = s * s;
    const double zd = static_cast<double>(z);
    double rest = 2.0 / 27;
    for (int k = 12; k >= 3; --k) rest = 2.0 / (2 * k + 1) + zd * rest;
    constexpr Extended ZWEI_DRITTEL = ext::mal_zweihoch(0xaaaaaaaaaaaaaaab, -64);
    constexpr Extended ZWEI_FUENFTEL = ext::mal_zweihoch(0xcccccccccccccccd, -65);
    const Extended p = ZWEI_DRITTEL + z * (ZWEI_FUENFTEL + z * rest);
    // ln m = 2 s + 2 s_lo + s z p; times log10 e (in two parts) with the leading product exact.
    const Extended ln_hi = 2 * s, ln_lo = 2 * s_lo + s * (z * p);
    const ext::Paar q = ext::produkt_exakt(ln_hi, LOG10_E);
    const Extended q_lo = q.lo + (ln_lo * LOG10_E + ln_hi * LOG10_E_LO);
    const Extended ed = e;
    const Extended eh = ed * LOG10_2_HI;  // exact
    if (e == 0) return q.hi + q_lo;
    const ext::Paar g = ext::summe_exakt(eh, q.hi);
    return g.hi + (g.lo + (q_lo + ed * LOG10_2_LO));
}
