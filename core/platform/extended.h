#pragma once
// The core's one number type: the x87 extended format (64-bit significand, 15-bit exponent), rounded to
// nearest-even at 64 bits. On the desktop it is the unit's own long double; in WebAssembly (and in a
// native build with SPEKTRON_SOFT_EXTENDED, which runs the core on the software format for comparison)
// it is x87::Soft, which gives the same bits for every operation. Everything below works on both, so
// that the computing code has no format switch of its own.
#include <cstdint>
#include <cstring>

#include "x87_soft.h"

#if defined(__EMSCRIPTEN__) || defined(SPEKTRON_SOFT_EXTENDED)
using Extended = x87::Soft;
#define SPEKTRON_EXTENDED_SOFT 1
#else
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the desktop's long double is the x87 extended format");
using Extended = long double;
#endif

namespace ext {

// The format's bits: the significand (integer bit at 63) and sign with biased exponent.
struct Bits {
    std::uint64_t m;
    std::uint32_t se;
};

#ifdef SPEKTRON_EXTENDED_SOFT
constexpr Bits bits(Extended x) { return {x.m, x.se}; }
constexpr Extended aus_bits(std::uint64_t m, std::uint32_t se) { return x87::Soft::aus_bits(m, se); }
// m · 2^e2, exact: constants with all 64 bits of the significand.
constexpr Extended mal_zweihoch(std::uint64_t m, int e2) { return x87::Soft::mal_zweihoch(m, e2); }
constexpr bool ist_nan(Extended x) { return x87::Soft::ist_nan(x); }
constexpr bool ist_unendlich(Extended x) { return x87::Soft::ist_unendlich(x); }
constexpr bool negativ(Extended x) { return x.negativ(); }  // the sign bit, also of a zero or NaN
constexpr Extended betrag(Extended x) { return x87::Soft::aus_bits(x.m, x.se & 0x7fff); }
constexpr Extended wurzel(Extended x) { return x87::Soft::wurzel(x); }
#else
inline Bits bits(Extended x) {
    Bits b{};
    std::uint16_t se = 0;
    std::memcpy(&b.m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
    b.se = se;
    return b;
}
inline Extended aus_bits(std::uint64_t m, std::uint32_t se) {
    Extended x = 0;
    const std::uint16_t s = static_cast<std::uint16_t>(se);
    std::memcpy(&x, &m, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &s, 2);
    return x;
}
constexpr Extended mal_zweihoch(std::uint64_t m, int e2) {
    Extended x = static_cast<Extended>(m);  // exact: 64 bits
    for (; e2 > 0; --e2) x *= 2;
    for (; e2 < 0; ++e2) x /= 2;
    return x;
}
constexpr bool ist_nan(Extended x) { return x != x; }
constexpr bool ist_unendlich(Extended x) { return x == x && x - x != 0; }
inline bool negativ(Extended x) { return __builtin_signbitl(x); }
constexpr Extended betrag(Extended x) { return __builtin_fabsl(x); }
inline Extended wurzel(Extended x) { return __builtin_sqrtl(x); }
#endif

// The value as the build's long double, exactly: on the desktop x itself, in WebAssembly the IEEE
// quadruple-precision number with the same value (for the references of the tests, which compare with
// the C library's functions).
inline long double als_long_double(Extended x) {
#ifdef SPEKTRON_EXTENDED_SOFT
#if __LDBL_MANT_DIG__ == 113
    struct Q {
        std::uint64_t lo, hi;
    };
    const Q q{x.m << 49, (static_cast<std::uint64_t>(x.se & 0xffff) << 48) | ((x.m >> 15) & 0xffffffffffffULL)};
    return __builtin_bit_cast(long double, q);
#else
    long double v = 0;
    const std::uint16_t se = static_cast<std::uint16_t>(x.se);
    std::memcpy(&v, &x.m, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &se, 2);
    return v;
#endif
#else
    return x;
#endif
}

inline bool endlich(Extended x) { return !ist_nan(x) && !ist_unendlich(x); }

// The smallest normal and the largest finite number.
inline constexpr Extended KLEINSTE_NORMALE = mal_zweihoch(1, -16382);
inline constexpr Extended GROESSTE = mal_zweihoch(~0ULL, 16384 - 64);

// x rounded to an integer, ties to even, for |x| < 2^62: adding and taking away 1.5 · 2^63.
inline Extended auf_ganze_runden(Extended x) {
#ifdef SPEKTRON_EXTENDED_SOFT
    if (Extended r; x87::Soft::ganz_gerundet(x, r)) return r;  // the same integer, from the bits
#endif
    constexpr Extended runder = mal_zweihoch(3, 62);
    return (x + runder) - runder;
}

// An integral x with |x| < 2^63 as an integer. Through double on the desktop (exact below 2^53), which
// spares switching the x87 rounding mode; the software format cuts it directly.
inline long long ganzzahl(Extended x) {
#ifdef SPEKTRON_EXTENDED_SOFT
    return static_cast<long long>(x);
#else
    const Extended b = betrag(x);
    if (b < 0x1p53L) return static_cast<long long>(static_cast<double>(x));
    return static_cast<long long>(x);
#endif
}

// The neighbour of x towards y (nextafter).
inline Extended naechste(Extended x, Extended y) {
    if (ist_nan(x) || ist_nan(y)) return x + y;
    if (x == y) return y;
    if (x == 0) return aus_bits(1, y > 0 ? 0 : 0x8000);
    Bits b = bits(x);
    const bool weg_von_null = (x < y) != negativ(x);
    if (weg_von_null) {
        if (++b.m == 0) b = {1ULL << 63, b.se + 1};
        else if ((b.se & 0x7fff) == 0 && (b.m >> 63)) b.se |= 1;
    } else {
        if ((b.se & 0x7fff) >= 1 && b.m == 1ULL << 63) {
            b = (b.se & 0x7fff) == 1 ? Bits{(1ULL << 63) - 1, b.se & 0x8000} : Bits{~0ULL, b.se - 1};
        } else {
            --b.m;
        }
    }
    return aus_bits(b.m, b.se);
}

// Error-free transformations for the last bits of the elementary functions: a + b = s + f exactly
// (|a| >= |b| for summe_schnell), and a · b = p + f exactly (Dekker's product, split at 32 bits; no overflow).
struct Paar {
    Extended hi, lo;
};
inline Paar summe_schnell(Extended a, Extended b) {
    const Extended s = a + b;
    return {s, b - (s - a)};
}
inline Paar summe_exakt(Extended a, Extended b) {  // any order
    const Extended s = a + b;
    const Extended bv = s - a;
    return {s, (a - (s - bv)) + (b - bv)};
}
inline Paar produkt_exakt(Extended a, Extended b) {
#ifdef SPEKTRON_EXTENDED_SOFT
    if (Paar p; x87::Soft::produkt_genau(a, b, p.hi, p.lo)) return p;  // the same pair, from the 128-bit product
#endif
    constexpr Extended TEILER = 0x1p32 + 1;
    const Extended ga = a * TEILER, gb = b * TEILER;
    const Extended ah = ga - (ga - a), al = a - ah, bh = gb - (gb - b), bl = b - bh;
    const Extended p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace ext
