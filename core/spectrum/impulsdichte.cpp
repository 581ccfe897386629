#include "impulsdichte.h"

#include <cmath>

#include "spektrum.h"
#include "spektrum_konstanten.h"
#include "sinus_kosinus.h"
#include "einstellungen.h"

Extended si(Extended x) {
    if (ext::betrag(x) < spektral::SI_SCHWELLE) return 1;
    return sinus(x) / x;
}

namespace spektral {

Gestalt gestalt_aus(const std::string& impulsform) {
    if (impulsform == FORM_RECHTECK) return Gestalt::rechteck;
    if (impulsform == FORM_DREIECK) return Gestalt::dreieck;
    if (impulsform == FORM_COS2) return Gestalt::cos2;
    return Gestalt::keine;
}

namespace {

// Halving and quartering as products: exactly the quotients' bits, and in the software format a product
// costs far less than a quotient.
constexpr Extended HALB = 0.5, VIERTEL = 0.25;

// F (unchanged) or G (differentiated) of the unshifted pulse.
Extended amplitude(Gestalt gestalt, bool abgeleitet, Extended U, Extended T, Extended w) {
    const Extended wT = w * T;
    switch (gestalt) {
    case Gestalt::rechteck:
        return abgeleitet ? 2 * U * sinus(wT * HALB) : U * T * si(wT * HALB);
    case Gestalt::dreieck: {
        const Extended s = si(wT * VIERTEL);
        const Extended F = (U * T * HALB) * (s * s);
        return abgeleitet ? w * F : F;
    }
    case Gestalt::cos2: {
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
    case Gestalt::keine:
        break;
    }
    return 0;
}

}  // namespace

Dichte impulsdichte(Gestalt gestalt, bool abgeleitet, Extended U, Extended T, Extended dT, Extended w) {
    if (gestalt == Gestalt::keine) return {};
    const Extended a = amplitude(gestalt, abgeleitet, U, T, w);
    Extended s, c;
    sinus_kosinus(w * dT, s, c);
    if (abgeleitet) return {a * s, a * c};
    return {a * c, -a * s};
}

}  // namespace spektral
