#include "impulsdichte.h"

#include <cmath>

#include "spektrum.h"
#include "spektrum_konstanten.h"
#include "sinus_kosinus.h"

Extended si(Extended x) {
    if (ext::betrag(x) < spektral::SI_SCHWELLE) return 1;
    return sinus(x) / x;
}

namespace spektral {

namespace {

// Halving and quartering as products: exactly the quotients' bits, and in the software format a product
// costs far less than a quotient.
constexpr Extended HALB = 0.5, VIERTEL = 0.25;

// F (unchanged) or G (differentiated) of the unshifted pulse. Inlined into both callers, so that the
// whole density stays one piece of code in the sweep.
[[gnu::always_inline]] inline Extended amplitude(Impulsform form, bool abgeleitet, Extended U, Extended T, Extended w) {
    const Extended wT = w * T;
    switch (form) {
    case Impulsform::rechteck:
        return abgeleitet ? 2 * U * sinus(wT * HALB) : U * T * si(wT * HALB);
    case Impulsform::dreieck: {
        const Extended s = si(wT * VIERTEL);
        const Extended F = (U * T * HALB) * (s * s);
        return abgeleitet ? w * F : F;
    }
    case Impulsform::cos2: {
        const Extended q = wT / ZWEI_PI;
        const Extended D = 1 - q * q;
        // At w T = ±2π the zero of the numerator cancels the pole. Next to it the quotient of two tiny
        // numbers is ruled by rounding (the sine's zero lies at the true π, D's at the extended 2π), so
        // within |D| < 1e-9 the limit is the better value: it differs from the true density by less
        // than 1e-9 of it, while the quotient can be off by a third.
        if (ext::betrag(D) < POL_SCHWELLE) {
            if (!abgeleitet) return U * T * VIERTEL;
            return w > 0 ? U * PI * HALB : -U * PI * HALB;
        }
        return abgeleitet ? U * sinus(wT * HALB) / D : (U * T * HALB) * si(wT * HALB) / D;
    }
    }
    return 0;
}

}  // namespace

Extended amplitude(const Impuls& p, Extended w) { return amplitude(p.impulsform, p.abgeleitet(), p.U(), p.T, w); }

Dichte impulsdichte(const Impuls& p, Extended w) {
    return dichte_aus(p, amplitude(p.impulsform, p.abgeleitet(), p.U(), p.T, w), phase(p.dT, w));
}

}  // namespace spektral
