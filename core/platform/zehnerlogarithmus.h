#pragma once
#include <cstdint>

#include "extended.h"
#include "korrekt_gerundet.h"
#include "log_x87.h"

// The common logarithm in extended precision, correctly rounded, the program's own in every build (the
// work on integers in korrekt_gerundet.h; the desktop tries the x87 unit first, log_x87.h). The powers of ten the format holds exactly (10^0 ... 10^27)
// give their exponent. 0 gives -∞, a negative x NaN, +∞ itself.
namespace log_detail {
// 10^k = 5^k · 2^k: exact in the format for k <= 27 (5^27 has 63 bits).
inline bool zehnerpotenz(Extended x, Extended& k) {
    const ext::Bits b = ext::bits(x);
    const int e = static_cast<int>(b.se & 0x7fff) - 16383;
    if (e < 0 || e > 89 || (b.m << 1 >> 1) == b.m) return false;  // 10^27 < 2^90; a normal significand
    std::uint64_t p = 1;
    for (int i = 0; i <= 27; ++i, p *= 5) {
        // 5^i · 2^i has the exponent i + floor(log2 5^i)
        const int l = 63 - __builtin_clzll(p);
        if (i + l == e && b.m == p << (63 - l)) {
            k = i;
            return true;
        }
        if (i + l > e) return false;
    }
    return false;
}
}  // namespace log_detail

inline Extended zehnerlogarithmus(Extended x) {
    if (ext::ist_nan(x)) return x + x;
    if (x == 0) return -1 / ext::betrag(x);  // -∞
    if (x < 0) return (x - x) / (x - x);    // NaN, the invalid operation's own
    if (ext::ist_unendlich(x)) return x;
    Extended w = 0;
    if (log_detail::zehnerpotenz(x, w)) return w;
#ifndef SPEKTRON_EXTENDED_SOFT
    if (log_x87::versuch(x, w)) return w;
#endif
    if (!genau::zehnerlog<2>(x, w)) genau::zehnerlog<4>(x, w);
    return w;
}
