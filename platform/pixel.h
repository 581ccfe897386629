#pragma once
#include <cfloat>
#include <cmath>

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
#else
    return static_cast<int>(std::rintl(v));  // default rounding: ties to even
#endif
}
