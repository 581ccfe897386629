#pragma once
#include <cstdint>

#include "extended.h"
#include "zwei_durch_pi.h"

// Sine and cosine in extended precision, the program's own in every build, so that the same argument
// gives the same bits on the desktop and in the page. An argument below 2^19 in magnitude is reduced by
// π/2 held in three parts (Cody-Waite); larger ones by the bits of 2/π on integers (Payne-Hanek). The
// remainder keeps its rounding error as a second word, and a Taylor polynomial of the remainder gives
// the result within 0.85 units in the last place (the C library's sinl/cosl stay within about 1.5 and
// cost several hundred nanoseconds a call for the arguments beyond π/4). Every routine that samples a
// sine or cosine uses these, so a fast loop and its one-value reference give the same bits.
namespace winkel_detail {

// π/2 = P1 + P2 + P3 to about 150 bits. P1 and P2 have 44 significant bits, so n · P1 and n · P2 are
// exact for every quadrant number n below 2^20.
inline constexpr Extended P1 = ext::mal_zweihoch(0xc90fdaa2217, -43);
inline constexpr Extended P2 = -ext::mal_zweihoch(0xe7b9676733b, -88);
inline constexpr Extended P3 = ext::mal_zweihoch(0xb80dc1cd129024e1, -155);
inline constexpr Extended ZWEI_DURCH_PI = 0x1.45f306dc9c883p-1;  // only picks the quadrant
inline constexpr Extended PI_VIERTEL = ext::mal_zweihoch(0xc90fdaa22168c235, -64);  // rounded up: the kernels hold a little beyond
inline constexpr Extended GRENZE = 0x1p19;                          // beyond it: reduction on integers
inline constexpr Extended WINZIG = 0x1p-32;  // below it sin x rounds to x (keeping the sign of a zero)

// x = n · π/2 + r + r_lo, |r| ≲ π/4, r_lo the rounding error of r.
struct Rest {
    Extended r, r_lo;
    unsigned quadrant;  // n mod 4
};

inline Rest reduzieren(Extended x) {
    const Extended n = ext::auf_ganze_runden(x * ZWEI_DURCH_PI);  // an integer next to x / (π/2)
    const Extended a = x - n * P1;                                // exact
    const Extended b = n * P2;                                    // exact
    const Extended r1 = a - b;
    const Extended b_virtuell = r1 - a;  // two-sum: the rounding error of a - b
    const Extended fehler = (a - (r1 - b_virtuell)) + (-b - b_virtuell);
    const Extended t = fehler - n * P3;
    const Extended r = r1 + t;
    return {r, (r1 - r) + t, static_cast<unsigned>(ext::ganzzahl(n)) & 3u};
}

// |x| >= 2^19, finite: x · 2/π on integers. With x = m · 2^(k-63), the bits of 2/π before position
// k - 64 only add multiples of 4 to x · 2/π; the next 256 bits give the quadrant and a fraction whose
// error stays below 2^-190.
inline Rest reduzieren_gross(Extended x) {
    using x87::soft_detail::mul64;
    const ext::Bits b = ext::bits(x);
    const int k = static_cast<int>(b.se & 0x7fff) - 16383;
    const int i0 = k - 64 < 1 ? 1 : k - 64;  // the first bit of 2/π used (bits counted from 1)
    auto holen = [](int i) -> std::uint64_t {  // the 64 bits i ... i + 63
        const int w = (i - 1) / 64, s = (i - 1) % 64;
        const std::uint64_t a = winkel_tabelle::ZWEI_DURCH_PI[w];
        return s == 0 ? a : (a << s) | (winkel_tabelle::ZWEI_DURCH_PI[w + 1] >> (64 - s));
    };
    // P = m · window, 320 bits in five words, most significant first.
    std::uint64_t p[5] = {};
    for (int j = 3; j >= 0; --j) {
        const x87::soft_detail::U128 t = mul64(b.m, holen(i0 + 64 * j));
        // t goes to words j (hi) and j + 1 (lo)
        const std::uint64_t unten = p[j + 1] + t.lo;
        const std::uint64_t c1 = unten < t.lo;
        p[j + 1] = unten;
        const std::uint64_t oben = p[j] + t.hi;
        std::uint64_t c = oben < t.hi;
        p[j] = oben + c1;
        c |= p[j] < oben;
        for (int i = j - 1; c && i >= 0; --i) c = ++p[i] == 0;
    }
    // The binary point lies s bits above the bottom: s = i0 + 318 - k, 254 ... 300.
    const int s = i0 + 318 - k;
    auto bit_von = [&](int i) -> unsigned { return static_cast<unsigned>((p[4 - i / 64] >> (i % 64)) & 1); };
    unsigned quadrant = bit_von(s) | (bit_von(s + 1) << 1);
    // The fraction: bits s-1 ... 0; as the four low words with the bits from s on cleared.
    std::uint64_t f[5] = {p[0], p[1], p[2], p[3], p[4]};
    for (int i = 0; i < 5; ++i) {
        const int unten = (4 - i) * 64;  // the lowest bit index of word i
        if (unten >= s) f[i] = 0;
        else if (s - unten < 64) f[i] &= (1ULL << (s - unten)) - 1;
    }
    bool minus = bit_von(s - 1);  // fraction >= 1/2: the next quadrant, a negative remainder
    if (minus) {
        ++quadrant;
        // 2^s - f
        std::uint64_t borrow = 0;
        for (int i = 4; i >= 0; --i) {
            const std::uint64_t v = 0 - f[i] - borrow;
            borrow = (f[i] != 0 || borrow) ? 1 : 0;
            f[i] = v;
        }
        for (int i = 0; i < 5; ++i) {
            const int unten = (4 - i) * 64;
            if (unten >= s) f[i] = 0;
            else if (s - unten < 64) f[i] &= (1ULL << (s - unten)) - 1;
        }
    }
    // The leading 128 bits of the fraction.
    int erstes = 0;
    while (erstes < 5 && f[erstes] == 0) ++erstes;
    if (erstes == 5) return {Extended(0), Extended(0), quadrant & 3u};
    const int z = __builtin_clzll(f[erstes]);
    auto wort = [&](int i) { return i < 5 ? f[i] : 0ULL; };
    std::uint64_t fh = z ? (wort(erstes) << z) | (wort(erstes + 1) >> (64 - z)) : wort(erstes);
    std::uint64_t fl = z ? (wort(erstes + 1) << z) | (wort(erstes + 2) >> (64 - z)) : wort(erstes + 1);
    const int t = (4 - erstes) * 64 + 64 - z - 128;  // fraction = (fh, fl) · 2^(t - s)
    // r = fraction · π/2 with π/2 = (PI_HALBE_HI, PI_HALBE_LO) · 2^-127: the upper 128 bits of the product.
    const x87::soft_detail::U128 a = mul64(fh, winkel_tabelle::PI_HALBE_HI), bb = mul64(fh, winkel_tabelle::PI_HALBE_LO),
                                 c = mul64(fl, winkel_tabelle::PI_HALBE_HI);
    std::uint64_t mitte = a.lo + bb.hi;
    std::uint64_t hoch = a.hi + (mitte < a.lo);
    const std::uint64_t mitte2 = mitte + c.hi;
    hoch += mitte2 < mitte;
    mitte = mitte2;
    int e = 65 + t - s;  // (hoch, mitte) · 2^(e - 64 ... ): hoch · 2^e + mitte · 2^(e - 64), e = 192 + t - s - 127
    if (!(hoch >> 63)) {
        hoch = (hoch << 1) | (mitte >> 63);
        mitte <<= 1;
        --e;
    }
    const Extended r_hi = ext::mal_zweihoch(hoch, e), r_lo = ext::mal_zweihoch(mitte, e - 64);
    Extended r = r_hi + r_lo;
    Extended r_lo2 = r_lo - (r - r_hi);
    if (minus) r = -r, r_lo2 = -r_lo2;
    return {r, r_lo2, quadrant & 3u};
}

// The Taylor polynomials of both kernels end where the first term left out stays below 2^-80 of the
// result. They are evaluated in Estrin's scheme (pairs, then pairs of pairs), which keeps the chain of
// dependent operations short. The first two coefficients are held in extended precision; the others
// carry far less weight and are rounded to double, which leaves the result unchanged to about 0.01 ulp.

// sin(r + r_lo) for |r| ≲ π/4: r + r·z·p(z) with z = r², up to r^21.
inline Extended sin_kern(Extended r, Extended r_lo) {
    constexpr Extended S3 = -ext::mal_zweihoch(0xaaaaaaaaaaaaaaab, -66), S5 = ext::mal_zweihoch(0x8888888888888889, -70);
    constexpr Extended S7 = -0x1.a01a01a01a01ap-13, S9 = 0x1.71de3a556c734p-19, S11 = -0x1.ae64567f544e4p-26,
                       S13 = 0x1.6124613a86d09p-33, S15 = -0x1.ae7f3e733b81fp-41, S17 = 0x1.952c77030ad4ap-49,
                       S19 = -0x1.2f49b46814157p-57, S21 = 0x1.71b8ef6dcf572p-66;
    constexpr Extended HALB = 0.5;
    const Extended z = r * r, z2 = z * z, z4 = z2 * z2;
    const Extended a = S3 + z * S5;    // -1/3!, 1/5!
    const Extended b = S7 + z * S9;    // -1/7!, 1/9!
    const Extended c = S11 + z * S13;  // -1/11!, 1/13!
    const Extended d = S15 + z * S17;  // -1/15!, 1/17!
    const Extended e = S19 + z * S21;  // -1/19!, 1/21!
    const Extended p = (a + z2 * b) + z4 * ((c + z2 * d) + z4 * e);
    // sin(r + l) = sin r + l cos r to far below an ulp; cos r ≈ 1 - z/2 is enough for the small l.
    return r + (r * z * p + r_lo * (1 - z * HALB));
}

// cos(r + r_lo) for |r| ≲ π/4: 1 - z/2 + z²·q(z), up to r^20.
inline Extended cos_kern(Extended r, Extended r_lo) {
    constexpr Extended C4 = ext::mal_zweihoch(0xaaaaaaaaaaaaaaab, -68), C6 = ext::mal_zweihoch(0xb60b60b60b60b60b, -73);
    constexpr Extended C8 = 0x1.a01a01a01a01ap-16, C10 = 0x1.27e4fb7789f5cp-22, C12 = 0x1.1eed8eff8d898p-29,
                       C14 = 0x1.93974a8c07c9dp-37, C16 = 0x1.ae7f3e733b81fp-45, C18 = 0x1.6827863b97d97p-53,
                       C20 = 0x1.e542ba4020225p-62;
    constexpr Extended HALB = 0.5, EINS = 1;
    const Extended z = r * r, z2 = z * z, z4 = z2 * z2;
    const Extended a = C4 - z * C6;    // 1/4!, -1/6!
    const Extended b = C8 - z * C10;   // 1/8!, -1/10!
    const Extended c = C12 - z * C14;  // 1/12!, -1/14!
    const Extended d = C16 - z * C18;  // 1/16!, -1/18!
    const Extended q = (a + z2 * b) + z4 * ((c + z2 * d) + z4 * C20);
    const Extended h = z * HALB;
    const Extended w = EINS - h;
    // (1 - w) - h is the rounding error of 1 - h; cos(r + l) = cos r - l sin r, sin r ≈ r.
    return w + (((EINS - w) - h) + (z2 * q - r * r_lo));
}

inline Extended nan_aus(Extended x) { return x - x; }  // NaN for an infinity, NaN passed on

}  // namespace winkel_detail

// Both of one argument with one reduction; the same bits as sinus(x) and kosinus(x).
inline void sinus_kosinus(Extended x, Extended& s, Extended& c) {
    using namespace winkel_detail;
    const Extended betrag = ext::betrag(x);
    if (betrag <= PI_VIERTEL) {
        s = betrag < WINZIG ? x : sin_kern(x, 0);
        c = cos_kern(x, 0);
        return;
    }
    if (!(betrag < GRENZE)) {
        if (ext::ist_nan(x) || ext::ist_unendlich(x)) {
            s = c = nan_aus(x);
            return;
        }
        Rest e = reduzieren_gross(betrag);
        Extended sr = sin_kern(e.r, e.r_lo), cr = cos_kern(e.r, e.r_lo);
        switch (e.quadrant) {
        case 0: s = sr, c = cr; break;
        case 1: s = cr, c = -sr; break;
        case 2: s = -sr, c = -cr; break;
        default: s = -cr, c = sr; break;
        }
        if (ext::negativ(x)) s = -s;
        return;
    }
    const Rest e = reduzieren(x);
    const Extended sr = sin_kern(e.r, e.r_lo), cr = cos_kern(e.r, e.r_lo);
    switch (e.quadrant) {
    case 0: s = sr, c = cr; break;
    case 1: s = cr, c = -sr; break;
    case 2: s = -sr, c = -cr; break;
    default: s = -cr, c = sr; break;
    }
}

inline Extended sinus(Extended x) {
    using namespace winkel_detail;
    const Extended betrag = ext::betrag(x);
    if (betrag < WINZIG) return x;
    if (betrag <= PI_VIERTEL) return sin_kern(x, 0);
    if (!(betrag < GRENZE)) {
        Extended s, c;
        sinus_kosinus(x, s, c);
        return s;
    }
    const Rest e = reduzieren(x);
    switch (e.quadrant) {
    case 0: return sin_kern(e.r, e.r_lo);
    case 1: return cos_kern(e.r, e.r_lo);
    case 2: return -sin_kern(e.r, e.r_lo);
    default: return -cos_kern(e.r, e.r_lo);
    }
}

inline Extended kosinus(Extended x) {
    using namespace winkel_detail;
    const Extended betrag = ext::betrag(x);
    if (betrag <= PI_VIERTEL) return cos_kern(x, 0);
    if (!(betrag < GRENZE)) {
        Extended s, c;
        sinus_kosinus(x, s, c);
        return c;
    }
    const Rest e = reduzieren(x);
    switch (e.quadrant) {
    case 0: return cos_kern(e.r, e.r_lo);
    case 1: return -sin_kern(e.r, e.r_lo);
    case 2: return -cos_kern(e.r, e.r_lo);
    default: return sin_kern(e.r, e.r_lo);
    }
}
