#pragma once
// Fixed-point numbers of K 64-bit words for the correctly rounded functions: the same integer operations in
// every build, so their results are the same bits everywhere. A Fest<K> holds a value in [0, 4) with the
// binary point two bits below the top of word 0 (its last bit is 2^(2 - 64K)); signs are kept beside it.
// Every operation truncates, so each one errs by less than one last bit, towards zero.
#include <cstdint>

#include "x87_soft.h"

namespace festkomma {

// The 128-bit product of two words: the processor's on the desktop, four 32-bit products in WebAssembly
// (cheaper there than the compiler's general 128-bit product).
struct Doppel {
    std::uint64_t hi, lo;
};
inline Doppel produkt(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__) && !defined(__EMSCRIPTEN__)
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const x87::soft_detail::U128 p = x87::soft_detail::mul64(a, b);
    return {p.hi, p.lo};
#endif
}

template <int K> struct Fest {
    std::uint64_t w[K];
};

template <int K> constexpr Fest<K> null() { return Fest<K>{}; }

// The first K words of a longer constant (cut: below one last bit).
template <int K, int L> constexpr Fest<K> aus_tafel(const std::uint64_t (&t)[L]) {
    static_assert(K <= L);
    Fest<K> f{};
    for (int i = 0; i < K; ++i) f.w[i] = t[i];
    return f;
}

// i / 2^s exactly, for i · 2^(62 - s) below 2^64.
template <int K> constexpr Fest<K> bruch(std::uint64_t i, int s) {
    Fest<K> f{};
    f.w[0] = i << (62 - s);
    return f;
}

template <int K> constexpr bool kleiner(const Fest<K>& a, const Fest<K>& b) {
    for (int i = 0; i < K; ++i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    return false;
}
template <int K> constexpr bool ist_null(const Fest<K>& a) {
    for (int i = 0; i < K; ++i)
        if (a.w[i]) return false;
    return true;
}

template <int K> constexpr Fest<K> plus(const Fest<K>& a, const Fest<K>& b) {
    Fest<K> s{};
    std::uint64_t c = 0;
    for (int i = K - 1; i >= 0; --i) {
        const std::uint64_t t = a.w[i] + c;
        c = t < c;
        s.w[i] = t + b.w[i];
        c += s.w[i] < t;
    }
    return s;
}
// a - b for a >= b.
template <int K> constexpr Fest<K> minus(const Fest<K>& a, const Fest<K>& b) {
    Fest<K> d{};
    std::uint64_t borg = 0;
    for (int i = K - 1; i >= 0; --i) {
        const std::uint64_t t = a.w[i] - b.w[i];
        const std::uint64_t b1 = a.w[i] < b.w[i];
        d.w[i] = t - borg;
        borg = b1 | (t < borg);
    }
    return d;
}
// |a - b|, and whether b > a.
template <int K> constexpr Fest<K> abstand(const Fest<K>& a, const Fest<K>& b, bool& umgekehrt) {
    umgekehrt = kleiner(a, b);
    return umgekehrt ? minus(b, a) : minus(a, b);
}

// a · b for a · b < 4: the full product of 2K words, of which the K words from bit 2 - 64K on are kept.
template <int K> inline Fest<K> mal(const Fest<K>& a, const Fest<K>& b) {
    std::uint64_t p[2 * K] = {};
    for (int i = K - 1; i >= 0; --i) {
        std::uint64_t c = 0;
        for (int j = K - 1; j >= 0; --j) {
            const Doppel t = produkt(a.w[i], b.w[j]);
            // p[i + j + 1] += t.lo + c; carry into p[i + j]
            std::uint64_t s = p[i + j + 1] + t.lo;
            std::uint64_t c1 = s < t.lo;
            const std::uint64_t s2 = s + c;
            c1 += s2 < s;
            p[i + j + 1] = s2;
            c = t.hi + c1;  // no overflow: t.hi <= 2^64 - 2
        }
        p[i] += c;  // p[i] is still zero here
    }
    Fest<K> r{};
    for (int i = 0; i < K; ++i) r.w[i] = (p[i] << 2) | (p[i + 1] >> 62);
    return r;
}

// K = 2: three of the four products (the low words' product is left out), so the result errs by less
// than 6 last bits instead of one.
template <> inline Fest<2> mal(const Fest<2>& a, const Fest<2>& b) {
    const Doppel hh = produkt(a.w[0], b.w[0]), hl = produkt(a.w[0], b.w[1]), lh = produkt(a.w[1], b.w[0]);
    // words p0 p1 p2 of the product: hh at p0 p1, hl and lh at p1 p2
    std::uint64_t p2 = hl.lo + lh.lo;
    std::uint64_t c = p2 < hl.lo;
    std::uint64_t p1 = hh.lo + hl.hi;
    std::uint64_t c0 = p1 < hh.lo;
    const std::uint64_t p1b = p1 + lh.hi;
    c0 += p1b < p1;
    p1 = p1b + c;
    c0 += p1 < p1b;
    const std::uint64_t p0 = hh.hi + c0;
    return {{(p0 << 2) | (p1 >> 62), (p1 << 2) | (p2 >> 62)}};
}

// A double d in [0, 4) as a fixed-point number (exact to the double's last bit, then cut).
template <int K> inline Fest<K> aus_double(double d) {
    Fest<K> f{};
    const double oben = d * 0x1p62;
    const std::uint64_t hi = static_cast<std::uint64_t>(oben);
    f.w[0] = hi;
    if (K > 1) f.w[1] = static_cast<std::uint64_t>((oben - static_cast<double>(hi)) * 0x1p64);
    return f;
}
template <int K> constexpr double als_double(const Fest<K>& f) {
    return static_cast<double>(f.w[0]) * 0x1p-62 + (K > 1 ? static_cast<double>(f.w[1]) * 0x1p-126 : 0.0);
}

// a · n for a small integer n (a · n < 4).
template <int K> constexpr Fest<K> mal_ganz(const Fest<K>& a, std::uint64_t n) {
    Fest<K> r{};
    std::uint64_t c = 0;
    for (int i = K - 1; i >= 0; --i) {
        const Doppel t = produkt(a.w[i], n);
        r.w[i] = t.lo + c;
        c = t.hi + (r.w[i] < c);
    }
    return r;
}

// a · 2^-s (truncated), s >= 0.
template <int K> constexpr Fest<K> rechts(const Fest<K>& a, int s) {
    Fest<K> r{};
    const int w = s / 64, b = s % 64;
    for (int i = K - 1; i >= 0; --i) {
        const int q = i - w;
        if (q < 0) continue;
        std::uint64_t v = a.w[q] >> b;
        if (b && q > 0) v |= a.w[q - 1] << (64 - b);
        r.w[i] = v;
    }
    return r;
}
// a · 2^s for s >= 0, the top bits known to be zero.
template <int K> constexpr Fest<K> links(const Fest<K>& a, int s) {
    Fest<K> r{};
    const int w = s / 64, b = s % 64;
    for (int i = 0; i < K; ++i) {
        const int q = i + w;
        if (q >= K) continue;
        std::uint64_t v = a.w[q] << b;
        if (b && q + 1 < K) v |= a.w[q + 1] >> (64 - b);
        r.w[i] = v;
    }
    return r;
}

// How many leading zero bits (64K for zero).
template <int K> constexpr int fuehrende_nullen(const Fest<K>& a) {
    for (int i = 0; i < K; ++i)
        if (a.w[i]) return 64 * i + __builtin_clzll(a.w[i]);
    return 64 * K;
}

// The value one, and 1/x for x in [1/2, 2) by Newton's steps y ← y + y (1 - x y) from a 62-bit start:
// each step doubles the correct bits, one step for K = 2 (about 2^-121 relative, the truncations
// included), two for K = 4 (about 2^-248).
template <int K> constexpr Fest<K> eins() {
    Fest<K> f{};
    f.w[0] = 1ULL << 62;
    return f;
}
template <int K> inline Fest<K> kehrwert(const Fest<K>& x) {
    // x ≈ T · 2^(-62 - z) with T its top 64 bits after z leading zeros (z = 1 in [1, 2), 2 in [1/2, 1)),
    // so the first word of 1/x is 2^(124 + z) / T, from one 128-by-64 division (62 correct bits).
    const int z = fuehrende_nullen(x);
    const std::uint64_t t = links(x, z).w[0];
    std::uint64_t rest = 0;
    const std::uint64_t q = t == 1ULL << 63 ? ~0ULL >> 1  // 2^63 - 1: 2^63 itself has no 32-bit halves
                                            : x87::soft_detail::div128(1ULL << 62, 0, t, rest);  // 2^126 / T
    Fest<K> y{};
    y.w[0] = z == 2 ? q : q >> 1;
    for (int bits = 60; bits < 60 * K; bits *= 2) {
        const Fest<K> xy = mal(x, y);
        bool neg = false;
        const Fest<K> e = abstand(eins<K>(), xy, neg);
        const Fest<K> ye = mal(y, e);
        y = neg ? minus(y, ye) : plus(y, ye);
    }
    return y;
}

}  // namespace festkomma
