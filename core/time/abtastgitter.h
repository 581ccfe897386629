#pragma once
#include <algorithm>

#include "extended.h"

// The time samples of one diagram, t_j = t_min + j · dt for j = 0 .. letzter, and the searches that let
// the curve find where something changes along them instead of asking every sample.
//
// Why searching is exact. With t_min and dt finite and dt >= 0 (`geordnet`), t_j never decreases with j:
// the exact product j · dt does not, rounding to nearest is monotonic (and an overflow rounds to +inf,
// still in order), and so is adding the finite t_min; no t_j is NaN. A function built from such steps
// (t - c for a finite c, a division by a positive span, a product with a positive width, rounding to a
// pixel) is then monotonic in j as well, and a comparison of a monotonic value with a fixed bound
// switches at most once along j. Searching for that switch with the very same operations on the very
// same t_j therefore gives what asking each sample would. (dt = ±0 makes every t_j the same bits.)
struct Abtastgitter {
    Extended t_min, dt;
    int letzter;  // the last sample's index

    Extended t(int j) const { return t_min + j * dt; }
    bool geordnet() const { return ext::endlich(t_min) && ext::endlich(dt) && dt >= 0; }
};

// The first j in von .. bis at which `gilt(j)` holds, or bis + 1: `gilt` must switch from false to true
// at most once on the way (bisection, one evaluation a step).
template <typename Gilt>
int erster_mit(int von, int bis, Gilt&& gilt) {
    int lo = von, hi = bis + 1;  // gilt is false before lo and true from hi on
    while (lo < hi) {
        const int mitte = lo + (hi - lo) / 2;
        if (gilt(mitte)) hi = mitte;
        else lo = mitte + 1;
    }
    return lo;
}

// The runs of equal values of f over von .. bis, in order, each handed to lauf(erster, letzter, wert):
// f must be monotonic there (never decreasing or never increasing), so that equal values at both ends
// of a stretch mean equal values all along it. Each run is guessed as long as the one before, checked at
// its guessed last sample and the one after (two evaluations when the guess holds), and else widened
// by doubling steps and narrowed by bisection.
template <typename F, typename Lauf>
void gleiche_werte(int von, int bis, F&& f, Lauf&& lauf) {
    int s = von, v = f(von), laenge = 1;
    while (true) {
        int lo = s, hi = -1, w = 0;  // f(lo) == v is known; f(hi) == w != v once hi >= 0
        if (const int probe = std::min(s + laenge - 1, bis); probe > s) {
            const int fp = f(probe);
            if (fp == v) lo = probe;
            else hi = probe, w = fp;
        }
        for (int schritt = 1; hi < 0 && lo < bis; schritt *= 2) {
            const int p = std::min(lo + schritt, bis);
            const int fp = f(p);
            if (fp == v) lo = p;
            else hi = p, w = fp;
        }
        while (hi >= 0 && hi - lo > 1) {
            const int mitte = lo + (hi - lo) / 2;
            const int fm = f(mitte);
            if (fm == v) lo = mitte;
            else hi = mitte, w = fm;
        }
        lauf(s, lo, v);
        if (hi < 0) return;
        laenge = lo - s + 1;
        s = hi, v = w;
    }
}
