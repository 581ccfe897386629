#pragma once
#include "extended.h"

// A value mapped to a pixel coordinate: the nearest integer, an exact half to the even neighbour.
// Values beyond any screen are held at +-1e6 and NaN gives 0, so that no coordinate overflows.
// Inline: a redraw maps some 20 000 coordinates.
inline int pixel_runden(Extended v) {
    constexpr Extended grenze = 1e6;
    if (ext::ist_nan(v)) return 0;
    if (v > grenze) v = grenze;
    if (v < -grenze) v = -grenze;
    // Adding and taking away 1.5 · 2^63 leaves v rounded to an integer (to nearest, ties to even), like
    // rintl but without its slow x87 instruction; the integer goes through double on the desktop (exact
    // below 2^53), which spares switching the x87 rounding mode for the conversion.
    return static_cast<int>(ext::ganzzahl(ext::auf_ganze_runden(v)));
}
