#pragma once
#include "einstellungen.h"
#include "extended.h"
#include "sinus_kosinus.h"

// The closed-form spectral density of one pulse, shifted to its centre dT. Internal to spectrum/.
namespace spektral {

struct Dichte {
    Extended re = 0, im = 0;
};

// Of the pulse p (its signed amplitude U, width T, shift dT) at w.
// Unchanged: F · exp(-j w dT); differentiated: j · G · exp(-j w dT) with G = w · F.
Dichte impulsdichte(const Impuls& p, Extended w);

// Its two factors, formed apart so that a drag can keep the one it does not change: the amplitude F
// or G of the unshifted pulse (everything of p but dT), the sine and cosine of w dT (dT alone), and
// the density made of them exactly as impulsdichte makes it.
Extended amplitude(const Impuls& p, Extended w);
struct Phase {
    Extended s, c;
};
inline Phase phase(Extended dT, Extended w) {
    Phase ph;
    sinus_kosinus(w * dT, ph.s, ph.c);
    return ph;
}
inline Dichte dichte_aus(const Impuls& p, Extended a, Phase ph) {
    if (p.abgeleitet()) return {a * ph.s, a * ph.c};
    return {a * ph.c, -a * ph.s};
}

}  // namespace spektral
