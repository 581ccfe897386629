#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

// A value mapped to a pixel coordinate: the nearest integer, an exact half to the even neighbour.
// Values beyond any screen are held at +-1e6 and NaN gives 0, so that no coordinate overflows.
// Inline: a redraw maps some 20 000 coordinates.
inline int pixel_runden(long double v) {
    constexpr long double grenze = 1e6L;
    if (std::isnan(v)) return 0;
    if (v > grenze) v = grenze;
    if (v < -grenze) v = -grenze;
#if LDBL_MANT_DIG == 64
    // Adding and taking away 1.5 · 2^63 leaves v rounded to an integer in the default mode (to nearest,
    // ties to even), like rintl but without its slow x87 instruction; the integer goes through double
    // (exact below 2^53), which spares switching the x87 rounding mode for the conversion.
    constexpr long double runder = 0x3p62L;
    return static_cast<int>(static_cast<double>((v + runder) - runder));
#elif LDBL_MANT_DIG == 113
    // Quadruple precision is software arithmetic: the rounding is done on the bits of v instead.
    std::uint64_t w[2];  // little-endian: w[1] holds sign, exponent and the upper 48 bits of the significand
    std::memcpy(w, &v, sizeof w);
    const int e = static_cast<int>((w[1] >> 48) & 0x7fff) - 0x3fff;
    if (e < -1) return 0;  // |v| < 0.5, zeros and subnormal numbers included
    if (e >= 20) return w[1] >> 63 ? -1000000 : 1000000;  // |v| >= 2^20 (NaN is handled above)
    // Integer part and the bits below it of the 113-bit significand: the integer part lies in the upper word.
    const std::uint64_t oben = (w[1] & 0xffffffffffffULL) | (1ULL << 48);
    const int schieben = 48 - e;  // 29 .. 49: the bits of oben below the point
    std::int64_t ganz = static_cast<std::int64_t>(oben >> schieben);
    const bool halb = (oben >> (schieben - 1)) & 1;
    const bool mehr = (oben & ((1ULL << (schieben - 1)) - 1)) != 0 || w[0] != 0;
    if (halb && (mehr || (ganz & 1))) ++ganz;
    if (ganz > 1000000) ganz = 1000000;
    return static_cast<int>(w[1] >> 63 ? -ganz : ganz);
#else
    return static_cast<int>(std::rintl(v));  // default rounding: ties to even
#endif
}

// v rounded to the 64-bit significand of the x87 extended format (nearest, ties to even); with that
// format itself v unchanged. The pixel mappings of the frequency grid divide small integers, and where
// the exact ratio is a half pixel only the rounding of the quotient decides the side: with this the
// quadruple-precision build puts every sample on the desktop's pixel.
inline long double auf_x87_runden(long double v) {
#if LDBL_MANT_DIG == 113
    std::uint64_t w[2];
    std::memcpy(w, &v, sizeof w);
    const unsigned e = static_cast<unsigned>((w[1] >> 48) & 0x7fff);
    if (e == 0 || e == 0x7fff) return v;  // zeros, subnormal numbers, infinities, NaN
    constexpr std::uint64_t WEG = (1ULL << 49) - 1;  // the 49 significand bits beyond 64
    const std::uint64_t rest = w[0] & WEG;
    w[0] &= ~WEG;
    if (rest > (1ULL << 48) || (rest == (1ULL << 48) && ((w[0] >> 49) & 1))) {
        w[0] += 1ULL << 49;
        if (w[0] == 0) ++w[1];  // the carry runs on into the exponent where the significand overflows
    }
    std::memcpy(&v, w, sizeof v);
#endif
    return v;
}
