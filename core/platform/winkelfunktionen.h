#pragma once
#include <cfloat>
#include <cmath>

// Sine and cosine in extended precision for the sampling loops of the time curve and the spectrum.
// The library's sinl/cosl reduce every argument beyond π/4 with a multi-word division by π/2 that
// costs several hundred nanoseconds a call; almost all our arguments are a few multiples of π.
// Here an argument below 2^19 in magnitude is reduced by π/2 held in three parts (Cody-Waite), the
// remainder keeps its rounding error as a second word, and a Taylor polynomial of the remainder gives
// the result within 0.85 units in the last place (the library's sinl/cosl stay within about 1.5).
// Larger arguments, infinities and NaN go to the library. Every routine that samples a sine or cosine
// uses these, so a fast loop and its one-value reference give the same bits.
// Two formats of long double have their own constants and kernels: the x87 format (64-bit mantissa)
// and IEEE quadruple precision (113 bits, WebAssembly), where every operation is done in software and
// the small high-order terms of the polynomials are summed in double.
namespace winkel_detail {

#if LDBL_MANT_DIG == 64
// π/2 = P1 + P2 + P3 to about 150 bits. P1 and P2 have 44 significant bits, so n · P1 and n · P2 are
// exact for every quadrant number n below 2^20.
constexpr long double P1 = 0xc90fdaa2217p-43L;
constexpr long double P2 = -0xe7b9676733bp-88L;
constexpr long double P3 = 0xb80dc1cd129024e1p-155L;
constexpr long double ZWEI_DURCH_PI = 0x1.45f306dc9c883p-1;  // only picks the quadrant
constexpr long double PI_VIERTEL = 0xc90fdaa22168c235p-64L;  // rounded up: the kernels hold a little beyond
constexpr long double RUNDER = 0x3p62L;                      // 1.5 · 2^63: adding it rounds to an integer
constexpr long double GRENZE = 0x1p19L;                      // beyond it: the library's reduction
constexpr long double WINZIG = 0x1p-32L;  // below it sin x rounds to x (keeping the sign of a zero)

// x = n · π/2 + r + r_lo, |r| ≲ π/4, r_lo the rounding error of r.
struct Rest {
    long double r, r_lo;
    unsigned quadrant;  // n mod 4
};

inline Rest reduzieren(long double x) {
    const long double n = (x * ZWEI_DURCH_PI + RUNDER) - RUNDER;  // an integer next to x / (π/2)
    const long double a = x - n * P1;                              // exact
    const long double b = n * P2;                                  // exact
    const long double r1 = a - b;
    const long double b_virtuell = r1 - a;  // two-sum: the rounding error of a - b
    const long double fehler = (a - (r1 - b_virtuell)) + (-b - b_virtuell);
    const long double t = fehler - n * P3;
    const long double r = r1 + t;
    // n is integral already; through double it is converted without switching the x87 rounding mode
    return {r, (r1 - r) + t, static_cast<unsigned>(static_cast<long long>(static_cast<double>(n))) & 3u};
}

// The Taylor polynomials of both kernels end where the first term left out stays below 2^-80 of the
// result. They are evaluated in Estrin's scheme (pairs, then pairs of pairs), which keeps the chain of
// dependent x87 operations short. The first two coefficients are held in extended precision; the
// others carry far less weight and are rounded to double, which loads faster and leaves the result
// unchanged to about 0.01 ulp.

// sin(r + r_lo) for |r| ≲ π/4: r + r·z·p(z) with z = r², up to r^21.
inline long double sin_kern(long double r, long double r_lo) {
    const long double z = r * r, z2 = z * z, z4 = z2 * z2;
    const long double a = -0xaaaaaaaaaaaaaaabp-66L + z * 0x8888888888888889p-70L;  // -1/3!, 1/5!
    const long double b = -0x1.a01a01a01a01ap-13 + z * 0x1.71de3a556c734p-19;      // -1/7!, 1/9!
    const long double c = -0x1.ae64567f544e4p-26 + z * 0x1.6124613a86d09p-33;     // -1/11!, 1/13!
    const long double d = -0x1.ae7f3e733b81fp-41 + z * 0x1.952c77030ad4ap-49;     // -1/15!, 1/17!
    const long double e = -0x1.2f49b46814157p-57 + z * 0x1.71b8ef6dcf572p-66;     // -1/19!, 1/21!
    const long double p = (a + z2 * b) + z4 * ((c + z2 * d) + z4 * e);
    // sin(r + l) = sin r + l cos r to far below an ulp; cos r ≈ 1 - z/2 is enough for the small l.
    return r + (r * z * p + r_lo * (1 - z * 0.5L));
}

// cos(r + r_lo) for |r| ≲ π/4: 1 - z/2 + z²·q(z), up to r^20.
inline long double cos_kern(long double r, long double r_lo) {
    const long double z = r * r, z2 = z * z, z4 = z2 * z2;
    const long double a = 0xaaaaaaaaaaaaaaabp-68L - z * 0xb60b60b60b60b60bp-73L;  // 1/4!, -1/6!
    const long double b = 0x1.a01a01a01a01ap-16 - z * 0x1.27e4fb7789f5cp-22;      // 1/8!, -1/10!
    const long double c = 0x1.1eed8eff8d898p-29 - z * 0x1.93974a8c07c9dp-37;      // 1/12!, -1/14!
    const long double d = 0x1.ae7f3e733b81fp-45 - z * 0x1.6827863b97d97p-53;      // 1/16!, -1/18!
    const long double e = 0x1.e542ba4020225p-62;                                   // 1/20!
    const long double q = (a + z2 * b) + z4 * ((c + z2 * d) + z4 * e);
    const long double h = z * 0.5L;
    const long double w = 1 - h;
    // (1 - w) - h is the rounding error of 1 - h; cos(r + l) = cos r - l sin r, sin r ≈ r.
    return w + (((1 - w) - h) + (z2 * q - r * r_lo));
}
#elif LDBL_MANT_DIG == 113
// Measured against 113-bit references: within 0.71 units in the last place (the C library's sinl/cosl
// of WebAssembly 1.1).
// π/2 = P1 + P2 + P3 to about 300 bits. P1 and P2 have 93 significant bits, so n · P1 and n · P2 are
// exact for every quadrant number n below 2^20.
constexpr long double P1 = 0x1.921fb54442d18469898cc51p0L;
constexpr long double P2 = 0x1.c06e0e68948127044533e64p-94L;
constexpr long double P3 = -0x1.7fbe882b389d8c9bb5d6bef0ce39p-188L;
constexpr double ZWEI_DURCH_PI = 0x1.45f306dc9c883p-1;  // only picks the quadrant
constexpr long double PI_VIERTEL = 0x1.921fb54442d18469898cc51701b9p-1L;  // rounded up
constexpr long double GRENZE = 0x1p19L;
constexpr long double WINZIG = 0x1p-57L;  // below it sin x rounds to x

struct Rest {
    long double r, r_lo;
    unsigned quadrant;
};

inline Rest reduzieren(long double x) {
    // The quadrant number from x in double: off by one at most next to a boundary, where the kernels
    // still hold.
    const double nd = std::nearbyint(static_cast<double>(x) * ZWEI_DURCH_PI);
    const long double n = nd;
    const long double a = x - n * P1;  // exact
    const long double b = n * P2;      // exact
    const long double r1 = a - b;
    const long double b_virtuell = r1 - a;
    const long double fehler = (a - (r1 - b_virtuell)) + (-b - b_virtuell);
    const long double t = fehler - n * P3;
    const long double r = r1 + t;
    return {r, (r1 - r) + t, static_cast<unsigned>(static_cast<long long>(nd)) & 3u};
}

// Both kernels are Taylor polynomials up to the first term left out below 2^-120 of the result. The
// coefficients up to r^19 (r^18) are held and summed in quadruple precision; the terms from r^21
// (r^20) on weigh less than 2^-70 of the result and are summed in double.

// sin(r + r_lo) for |r| ≲ π/4: r + r·z·p(z) with z = r², up to r^29.
inline long double sin_kern(long double r, long double r_lo) {
    const long double z = r * r;
    const double zd = static_cast<double>(z);
    const double rest = 0x1.71b8ef6dcf572p-66 +
                        zd * (-0x1.761b41316381ap-75 +
                              zd * (0x1.3f3ccdd165fa9p-84 + zd * (-0x1.d1ab1c2dccea3p-94 + zd * 0x1.259f98b4358adp-103)));
    long double p = -0x1.2f49b4681415724ca1ec3b7b9675p-57L + z * static_cast<long double>(rest);  // -1/19!
    p = 0x1.952c77030ad4a6b2605197771bp-49L + z * p;          // 1/17!
    p = -0x1.ae7f3e733b81f11d8656b0ee8cbp-41L + z * p;        // -1/15!
    p = 0x1.6124613a86d097ca38331d23af68p-33L + z * p;        // 1/13!
    p = -0x1.ae64567f544e38fe747e4b837dc7p-26L + z * p;       // -1/11!
    p = 0x1.71de3a556c7338faac1c88e50017p-19L + z * p;        // 1/9!
    p = -0x1.a01a01a01a01a01a01a01a01a01ap-13L + z * p;       // -1/7!
    p = 0x1.1111111111111111111111111111p-7L + z * p;         // 1/5!
    p = -0x1.5555555555555555555555555555p-3L + z * p;        // -1/3!
    return r + (r * z * p + r_lo * (1 - z * 0.5L));
}

// cos(r + r_lo) for |r| ≲ π/4: 1 - z/2 + z²·q(z), up to r^32.
inline long double cos_kern(long double r, long double r_lo) {
    const long double z = r * r;
    const double zd = static_cast<double>(z);
    const double rest =
        0x1.e542ba4020225p-62 +
        zd * (-0x1.0ce396db7f853p-70 +
              zd * (0x1.f2cf01972f578p-80 +
                    zd * (-0x1.88e85fc6a4e5ap-89 +
                          zd * (0x1.0a18a2635085dp-98 + zd * (-0x1.3932c5047d60ep-108 + zd * 0x1.434d2e783f5bcp-118)))));
    long double q = -0x1.6827863b97d977bb004886a2c2abp-53L + z * static_cast<long double>(rest);  // -1/18!
    q = 0x1.ae7f3e733b81f11d8656b0ee8cbp-45L + z * q;         // 1/16!
    q = -0x1.93974a8c07c9d20badf145dfa3e5p-37L + z * q;       // -1/14!
    q = 0x1.1eed8eff8d897b544da987acfe85p-29L + z * q;        // 1/12!
    q = -0x1.27e4fb7789f5c72ef016d3ea6679p-22L + z * q;       // -1/10!
    q = 0x1.a01a01a01a01a01a01a01a01a01ap-16L + z * q;        // 1/8!
    q = -0x1.6c16c16c16c16c16c16c16c16c17p-10L + z * q;       // -1/6!
    q = 0x1.5555555555555555555555555555p-5L + z * q;         // 1/4!
    const long double h = z * 0.5L;
    const long double w = 1 - h;
    return w + (((1 - w) - h) + (z * z * q - r * r_lo));
}
#endif

}  // namespace winkel_detail

inline long double sinus(long double x) {
#if LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113
    using namespace winkel_detail;
    const long double betrag = std::fabs(x);
    if (betrag < WINZIG) return x;
    if (betrag <= PI_VIERTEL) return sin_kern(x, 0);
    if (!(betrag < GRENZE)) return std::sin(x);
    const Rest e = reduzieren(x);
    switch (e.quadrant) {
    case 0: return sin_kern(e.r, e.r_lo);
    case 1: return cos_kern(e.r, e.r_lo);
    case 2: return -sin_kern(e.r, e.r_lo);
    default: return -cos_kern(e.r, e.r_lo);
    }
#else
    return std::sin(x);
#endif
}

inline long double kosinus(long double x) {
#if LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113
    using namespace winkel_detail;
    const long double betrag = std::fabs(x);
    if (betrag <= PI_VIERTEL) return cos_kern(x, 0);
    if (!(betrag < GRENZE)) return std::cos(x);
    const Rest e = reduzieren(x);
    switch (e.quadrant) {
    case 0: return cos_kern(e.r, e.r_lo);
    case 1: return -sin_kern(e.r, e.r_lo);
    case 2: return -cos_kern(e.r, e.r_lo);
    default: return sin_kern(e.r, e.r_lo);
    }
#else
    return std::cos(x);
#endif
}

// Both of one argument with one reduction; the same bits as sinus(x) and kosinus(x).
inline void sinus_kosinus(long double x, long double& s, long double& c) {
#if LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113
    using namespace winkel_detail;
    const long double betrag = std::fabs(x);
    if (betrag <= PI_VIERTEL) {
        s = betrag < WINZIG ? x : sin_kern(x, 0);
        c = cos_kern(x, 0);
        return;
    }
    if (!(betrag < GRENZE)) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    const Rest e = reduzieren(x);
    const long double sr = sin_kern(e.r, e.r_lo), cr = cos_kern(e.r, e.r_lo);
    switch (e.quadrant) {
    case 0: s = sr, c = cr; break;
    case 1: s = cr, c = -sr; break;
    case 2: s = -sr, c = -cr; break;
    default: s = -cr, c = sr; break;
    }
#else
    s = std::sin(x);
    c = std::cos(x);
#endif
}
