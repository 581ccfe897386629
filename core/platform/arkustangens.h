#pragma once
#include "extended.h"

// The angle of the point (x, y), atan2(y, x), in extended precision: the program's own in every build.
// |y|/|x| or its inverse, t in [0, 1], is brought next to one of the nodes c = i/8 by
// atan t = atan c + atan u, u = (t - c) / (1 + t c), |u| < 1/16, where nine terms of the series of
// atan u suffice; the quotients, atan c and the sums with π carry a second part for their rounding
// error. Within about half a unit in the last place. Signed zeros,
// infinities and NaN as the C library's atan2l.
namespace arkus_detail {
// atan(i/8) = HI + LO for i = 0 ... 8.
inline constexpr Extended ATAN_HI[9] = {
    Extended(0),
    ext::mal_zweihoch(0xfeadd4d5617b6e33, -67), ext::mal_zweihoch(0xfadbafc96406eb15, -66),
    ext::mal_zweihoch(0xb7b0ca0f26f78474, -65), ext::mal_zweihoch(0xed63382b0dda7b45, -65),
    ext::mal_zweihoch(0x8f005d5ef7f59f9b, -64), ext::mal_zweihoch(0xa4bc7d1934f70924, -64),
    ext::mal_zweihoch(0xb8053e2bc2319e74, -64), ext::mal_zweihoch(0xc90fdaa22168c235, -64),
};
inline constexpr double ATAN_LO[9] = {
    0,
    -0x1.bb433b060bbb9p-70, 0x1.b71e7bd7de886p-68, -0x1.d5737b748c06fp-67, 0x1.bf9117b2f0ea3p-67,
    0x1.720d78599710ep-66,  0x1.9a87f2a457dadp-68, -0x1.a692d56f7addep-67, -0x1.d9cceba3f91f2p-67,
};
inline constexpr Extended PI_HI = ext::mal_zweihoch(0xc90fdaa22168c235, -62);
inline constexpr double PI_LO = -0x1.d9cceba3f91f2p-65;
inline constexpr Extended PI_HALBE_HI = ext::mal_zweihoch(0xc90fdaa22168c235, -63);
inline constexpr double PI_HALBE_LO = -0x1.d9cceba3f91f2p-66;

// atan(t + t_lo) for 0 <= t <= 1 as hi + lo (lo far below an ulp of hi).
using Teile = ext::Paar;
inline Teile atan_01(Extended t, Extended t_lo) {
    const Extended i = ext::auf_ganze_runden(t * 8);
    const int k = static_cast<int>(ext::ganzzahl(i));
    const Extended c = i * 0.125;
    // u = (t - c) / (1 + t c) in two parts: t - c is exact, 1 + t c is carried in two parts.
    Extended u = t, u_lo = t_lo;
    if (k != 0) {
        const Extended zaehler = t - c;
        const ext::Paar tc = ext::produkt_exakt(t, c);
        const ext::Paar nenner = ext::summe_schnell(1, tc.hi);
        const Extended nenner_lo = nenner.lo + tc.lo + t_lo * c;
        u = zaehler / nenner.hi;
        const ext::Paar un = ext::produkt_exakt(u, nenner.hi);
        u_lo = (((zaehler - un.hi) - un.lo) + t_lo - u * nenner_lo) / nenner.hi;
    }
    const Extended z = u * u;
    // atan u = u + u z p(z), p = -1/3 + z/5 - z²/7 + ... - z^8/19
    constexpr Extended DRITTEL = -ext::mal_zweihoch(0xaaaaaaaaaaaaaaab, -65);
    const double zd = static_cast<double>(z);
    const double rest =
        1.0 / 5 + zd * (-1.0 / 7 + zd * (1.0 / 9 + zd * (-1.0 / 11 + zd * (1.0 / 13 + zd * (-1.0 / 15 + zd * (1.0 / 17 - zd / 19))))));
    const Extended p = DRITTEL + z * rest;
    const Extended klein = u_lo * (1 - z) + u * z * p;  // the derivative of atan at u is 1 - z + ...
    if (k == 0) return {u, klein};
    const ext::Paar g = ext::summe_schnell(ATAN_HI[k], u);
    return {g.hi, g.lo + (ATAN_LO[k] + klein)};
}
}  // namespace arkus_detail

inline Extended arkustangens2(Extended y, Extended x) {
    using namespace arkus_detail;
    if (ext::ist_nan(x) || ext::ist_nan(y)) return x + y;
    const bool y_neg = ext::negativ(y), x_neg = ext::negativ(x);
    const Extended a = ext::betrag(y), b = ext::betrag(x);
    Extended w;
    if (a == 0 || (ext::ist_unendlich(b) && !ext::ist_unendlich(a))) {
        w = x_neg ? PI_HI : Extended(0);  // ±0 or ±π
    } else if (b == 0 || (ext::ist_unendlich(a) && !ext::ist_unendlich(b))) {
        w = PI_HALBE_HI;
    } else if (ext::ist_unendlich(a)) {  // both infinite
        w = x_neg ? PI_HI - PI_HALBE_HI * 0.5 : PI_HALBE_HI * 0.5;
    } else if (a <= b) {
        const Extended t = a / b;
        const ext::Paar tb = ext::produkt_exakt(t, b);
        const Teile g = atan_01(t, ((a - tb.hi) - tb.lo) / b);
        if (!x_neg) {
            w = g.hi + g.lo;
        } else {
            const ext::Paar d = ext::summe_schnell(PI_HI, -g.hi);
            w = d.hi + (d.lo + (PI_LO - g.lo));
        }
    } else {
        const Extended t = b / a;
        const ext::Paar ta = ext::produkt_exakt(t, a);
        const Teile g = atan_01(t, ((b - ta.hi) - ta.lo) / a);
        const ext::Paar d = ext::summe_schnell(PI_HALBE_HI, x_neg ? g.hi : -g.hi);
        w = d.hi + (d.lo + (PI_HALBE_LO + (x_neg ? g.lo : -g.lo)));
    }
    return y_neg ? -w : w;
}
