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

// F (unchanged) or G (differentiated) of the unshifted pulse.
Extended amplitude(Gestalt gestalt, bool abgeleitet, Extended U, Extended T, Extended w) {
    switch (gestalt) {
    case Gestalt::rechteck:
        return abgeleitet ? 2 * U * sinus(w * T / 2) : U * T * si(w * T / 2);
    case Gestalt::dreieck: {
        const Extended s = si(w * T / 4);
        const Extended F = (U * T / 2) * (s * s);
        return abgeleitet ? w * F : F;
    }
    case Gestalt::cos2: {
        const Extended q = w * T / ZWEI_PI;
        const Extended D = 1 - q * q;
        // At w T = ±2π the zero of the numerator cancels the pole. Next to it the quotient of two tiny
        // numbers is ruled by rounding (the sine's zero lies at the true π, D's at the extended 2π), so
        // within |D| < 1e-9 the limit is the better value: it differs from the true density by less
        // than 1e-9 of it, while the quotient can be off by a third.
        if (ext::betrag(D) < POL_SCHWELLE) {
            if (!abgeleitet) return U * T / 4;
            return w > 0 ? U * PI / 2 : -U * PI / 2;
        }
        return abgeleitet ? U * sinus(w * T / 2) / D : (U * T / 2) * si(w * T / 2) / D;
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
