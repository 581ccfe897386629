#pragma once
#include <cstdint>

// Addition and multiplication of IEEE quadruple-precision numbers (binary128, the long double of
// WebAssembly), correctly rounded to nearest-even, on two 64-bit words. Emscripten's runtime does these
// in generic code that calls a helper for every 128-bit shift and product; these routines do the same
// arithmetic on 64-bit words inline and give the same bits. They take the common case only: both
// operands and the result normal numbers. Otherwise they answer false and the caller uses the runtime.
namespace quad {

struct Zahl {
    std::uint64_t lo, hi;  // hi: sign, 15 exponent bits, the upper 48 bits of the significand
};

namespace detail {
constexpr std::uint64_t OBEN_MASKE = 0xffffffffffffULL;  // 48 significand bits in hi
constexpr int EXP_MAX = 0x7fff;

inline int exponent(std::uint64_t hi) { return static_cast<int>((hi >> 48) & EXP_MAX); }

// 128-bit helpers on (hi, lo).
struct W {
    std::uint64_t hi, lo;
};
inline W shl(W x, int s) {  // 0 <= s < 128
    if (s == 0) return x;
    if (s >= 64) return {x.lo << (s - 64), 0};
    return {(x.hi << s) | (x.lo >> (64 - s)), x.lo << s};
}
// Right shift keeping whether anything nonzero was shifted out in bit 0 (sticky).
inline W shr_sticky(W x, int s) {
    if (s == 0) return x;
    if (s >= 128) return {0, (x.hi | x.lo) != 0};
    W r;
    bool raus;
    if (s < 64) {
        raus = (x.lo << (64 - s)) != 0;
        r = {x.hi >> s, (x.lo >> s) | (x.hi << (64 - s))};
    } else if (s == 64) {
        raus = x.lo != 0;
        r = {0, x.hi};
    } else {
        raus = x.lo != 0 || (x.hi << (128 - s)) != 0;
        r = {0, x.hi >> (s - 64)};
    }
    r.lo |= raus;
    return r;
}
inline W add(W a, W b) {
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo), lo};
}
inline W sub(W a, W b) {  // a >= b
    return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo};
}
inline int clz128(W x) {
    if (x.hi) return __builtin_clzll(x.hi);
    if (x.lo) return 64 + __builtin_clzll(x.lo);
    return 128;
}

// m holds the significand with the implicit bit at 112 (113 bits), below it g the guard bit and
// klebrig whether anything below the guard bit is nonzero. Rounds, packs and checks the exponent.
inline bool runden_packen(W m, bool g, bool klebrig, int e, std::uint64_t vorzeichen, Zahl& r) {
    if (g && (klebrig || (m.lo & 1))) {
        m.lo += 1;
        if (m.lo == 0) m.hi += 1;
        if (m.hi >> 49) {  // 2^113: one binade up (the bits below are zero)
            m.hi >>= 1;
            ++e;
        }
    }
    if (e <= 0 || e >= EXP_MAX) return false;
    r.lo = m.lo;
    r.hi = vorzeichen | (static_cast<std::uint64_t>(e) << 48) | (m.hi & OBEN_MASKE);
    return true;
}
}  // namespace detail

// a + b.
[[gnu::always_inline]] inline bool addieren(Zahl a, Zahl b, Zahl& r) {
    using namespace detail;
    int ea = exponent(a.hi), eb = exponent(b.hi);
    if (ea == 0 || ea == EXP_MAX || eb == 0 || eb == EXP_MAX) return false;
    // |a| >= |b|
    const std::uint64_t ba = a.hi & ~(1ULL << 63), bb = b.hi & ~(1ULL << 63);
    if (ba < bb || (ba == bb && a.lo < b.lo)) {
        const Zahl t = a;
        a = b;
        b = t;
        const int te = ea;
        ea = eb;
        eb = te;
    }
    const std::uint64_t vorzeichen = a.hi & (1ULL << 63);
    const bool gleich = ((a.hi ^ b.hi) >> 63) == 0;
    // Significands with three bits below (guard, round, sticky): the leading bit at 115.
    W ma = shl({(a.hi & OBEN_MASKE) | (1ULL << 48), a.lo}, 3);
    W mb = shl({(b.hi & OBEN_MASKE) | (1ULL << 48), b.lo}, 3);
    mb = shr_sticky(mb, ea - eb);
    int e = ea;
    W m;
    if (gleich) {
        m = add(ma, mb);
        if (m.hi >> 52) {  // carry into bit 116
            m = shr_sticky(m, 1);
            ++e;
        }
    } else {
        m = sub(ma, mb);
        if ((m.hi | m.lo) == 0) return false;  // exact zero: its sign is the runtime's business
        const int s = clz128(m) - 12;          // leading bit back to 115
        if (s > 0) {
            m = shl(m, s);
            e -= s;
        }
    }
    const unsigned grs = static_cast<unsigned>(m.lo & 7);
    m = {m.hi >> 3, (m.lo >> 3) | (m.hi << 61)};
    return runden_packen(m, grs & 4, grs & 3, e, vorzeichen, r);
}

// a · b.
[[gnu::always_inline]] inline bool multiplizieren(Zahl a, Zahl b, Zahl& r) {
    using namespace detail;
    const int ea = exponent(a.hi), eb = exponent(b.hi);
    if (ea == 0 || ea == EXP_MAX || eb == 0 || eb == EXP_MAX) return false;
    const std::uint64_t ah = (a.hi & OBEN_MASKE) | (1ULL << 48), bh = (b.hi & OBEN_MASKE) | (1ULL << 48);
    const std::uint32_t x[4] = {static_cast<std::uint32_t>(a.lo), static_cast<std::uint32_t>(a.lo >> 32),
                                static_cast<std::uint32_t>(ah), static_cast<std::uint32_t>(ah >> 32)};
    const std::uint32_t y[4] = {static_cast<std::uint32_t>(b.lo), static_cast<std::uint32_t>(b.lo >> 32),
                                static_cast<std::uint32_t>(bh), static_cast<std::uint32_t>(bh >> 32)};
    std::uint32_t p[8] = {};
    for (int i = 0; i < 4; ++i) {
        std::uint64_t uebertrag = 0;
        for (int j = 0; j < 4; ++j) {
            const std::uint64_t t = static_cast<std::uint64_t>(x[i]) * y[j] + p[i + j] + uebertrag;
            p[i + j] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        p[i + 4] = static_cast<std::uint32_t>(uebertrag);
    }
    const std::uint64_t w0 = p[0] | (static_cast<std::uint64_t>(p[1]) << 32);
    const std::uint64_t w1 = p[2] | (static_cast<std::uint64_t>(p[3]) << 32);
    const std::uint64_t w2 = p[4] | (static_cast<std::uint64_t>(p[5]) << 32);
    const std::uint64_t w3 = p[6] | (static_cast<std::uint64_t>(p[7]) << 32);
    // The product lies in [2^224, 2^226).
    int e = ea + eb - 0x3fff;
    W m;
    bool g, klebrig;
    if (p[7] & 2) {  // leading bit 225
        m = {(w2 >> 49) | (w3 << 15), (w1 >> 49) | (w2 << 15)};
        g = (w1 >> 48) & 1;
        klebrig = ((w1 & ((1ULL << 48) - 1)) | w0) != 0;
        ++e;
    } else {
        m = {(w2 >> 48) | (w3 << 16), (w1 >> 48) | (w2 << 16)};
        g = (w1 >> 47) & 1;
        klebrig = ((w1 & ((1ULL << 47) - 1)) | w0) != 0;
    }
    return runden_packen(m, g, klebrig, e, (a.hi ^ b.hi) & (1ULL << 63), r);
}

}  // namespace quad
