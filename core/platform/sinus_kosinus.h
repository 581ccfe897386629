#pragma once
#include "extended.h"
#include "korrekt_gerundet.h"
#include "winkel_x87.h"

// Sine and cosine in extended precision, correctly rounded (the exact value rounded once to
// nearest-even), the program's own in every build: the same argument gives the same bits on the desktop
// and in the page by definition. The desktop tries the x87 unit first (winkel_x87.h); the rest, and
// everything in the software format, is done on integers (korrekt_gerundet.h). Every routine that
// samples a sine or cosine uses these, so a fast loop and its one-value reference give the same bits.
namespace winkel_detail {
// Below 2^-32 sin x rounds to x and cos x to 1: x³/6 and x²/2 stay under half an ulp.
inline constexpr Extended WINZIG = 0x1p-32;
inline Extended nan_aus(Extended x) { return x - x; }  // NaN for an infinity, NaN passed on
inline constexpr Extended X87_GRENZE = 0x1p19;  // the first try's reduction holds below

// The first try where there is one: true if it decided.
[[gnu::always_inline]] inline bool versuch(Extended x, bool kosinus, Extended& y) {
#ifdef SPEKTRON_EXTENDED_SOFT
    (void)x, (void)kosinus, (void)y;
    return false;
#else
    return ext::betrag(x) < X87_GRENZE && winkel_x87::versuch(x, kosinus, y);
#endif
}
// Both with one reduction: whether each decided.
inline void versuch_beide(Extended x, Extended& s, Extended& c, bool& s_da, bool& c_da) {
    s_da = c_da = false;
#ifdef SPEKTRON_EXTENDED_SOFT
    (void)x, (void)s, (void)c;
#else
    if (ext::betrag(x) < X87_GRENZE) winkel_x87::versuch_beide(x, s, c, s_da, c_da);
#endif
}
}  // namespace winkel_detail

// Both of one argument with one reduction; the same bits as sinus(x) and kosinus(x).
inline void sinus_kosinus(Extended x, Extended& s, Extended& c) {
    using namespace winkel_detail;
    if (!ext::endlich(x)) {
        s = c = nan_aus(x);
        return;
    }
    if (ext::betrag(x) < WINZIG) {
        s = x;
        c = 1;
        return;
    }
    bool s_da = false, c_da = false;
    versuch_beide(x, s, c, s_da, c_da);
    if (s_da && c_da) return;
    Extended* const ps = s_da ? nullptr : &s;
    Extended* const pc = c_da ? nullptr : &c;
    if (!genau::sin_cos<2>(x, ps, pc)) genau::sin_cos<4>(x, ps, pc);
}

inline Extended sinus(Extended x) {
    using namespace winkel_detail;
    if (!ext::endlich(x)) return nan_aus(x);
    if (ext::betrag(x) < WINZIG) return x;
    Extended s = 0;
    if (versuch(x, false, s)) return s;
    if (!genau::sin_cos<2>(x, &s, nullptr)) genau::sin_cos<4>(x, &s, nullptr);
    return s;
}

inline Extended kosinus(Extended x) {
    using namespace winkel_detail;
    if (!ext::endlich(x)) return nan_aus(x);
    if (ext::betrag(x) < WINZIG) return 1;
    Extended c = 0;
    if (versuch(x, true, c)) return c;
    if (!genau::sin_cos<2>(x, nullptr, &c)) genau::sin_cos<4>(x, nullptr, &c);
    return c;
}
