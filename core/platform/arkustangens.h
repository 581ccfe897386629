#pragma once
#include "arkus_x87.h"
#include "extended.h"
#include "korrekt_gerundet.h"

// The angle of the point (x, y), atan2(y, x), in extended precision, correctly rounded, the program's
// own in every build (the work on integers in korrekt_gerundet.h; the desktop tries the x87 unit first,
// arkus_x87.h). Signed zeros, infinities and NaN as
// the C library's atan2l.
namespace arkus_detail {
// π and π/2 rounded to the format.
inline constexpr Extended PI_HI = ext::mal_zweihoch(0xc90fdaa22168c235, -62);
inline constexpr Extended PI_HALBE_HI = ext::mal_zweihoch(0xc90fdaa22168c235, -63);
}  // namespace arkus_detail

inline Extended arkustangens2(Extended y, Extended x) {
    using namespace arkus_detail;
    if (ext::ist_nan(x) || ext::ist_nan(y)) return x + y;
    const bool y_neg = ext::negativ(y), x_neg = ext::negativ(x);
    Extended a = ext::betrag(y), b = ext::betrag(x);
    Extended w = 0;
    if (a == 0 || (ext::ist_unendlich(b) && !ext::ist_unendlich(a))) {
        w = x_neg ? PI_HI : Extended(0);  // ±0 or ±π
    } else if (b == 0 || (ext::ist_unendlich(a) && !ext::ist_unendlich(b))) {
        w = PI_HALBE_HI;
    } else {
        if (ext::ist_unendlich(a)) a = b = 1;  // both infinite: the diagonal, ±π/4 or ±3π/4
#ifndef SPEKTRON_EXTENDED_SOFT
        if (arkus_x87::versuch(a, b, y_neg, x_neg, w)) return w;
#endif
        if (!genau::arkustangens<2>(a, b, y_neg, x_neg, w)) genau::arkustangens<4>(a, b, y_neg, x_neg, w);
        return w;
    }
    return y_neg ? -w : w;
}
