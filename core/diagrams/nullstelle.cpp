// The reference frequency wo of the w axis: the first zero of the pulses' spectra.
#include "kreiszahl.h"
#include "spektrum_diagramm.h"
#include "texte.h"
#include "zahlformat.h"

namespace {
// A rectangle's spectrum first vanishes at 2π/T, a triangle's and a 1 - cos² pulse's at 4π/T;
// differentiating a pulse does not move that zero.
Extended erste_nullstelle(const Impuls& p) {
    return p.impulsform == Impulsform::rechteck ? ZWEI_PI / p.T : VIER_PI / p.T;
}
}  // namespace

// Both pulses count, whichever time function is examined: the axis stays the same when the user
// switches between u1, u2 and u ges.
Extended nullstelle(const Einstellungen& e) {
    const Extended wo1 = erste_nullstelle(e.impulse[0]), wo2 = erste_nullstelle(e.impulse[1]);
    return (wo2 >= wo1) ? wo2 : wo1;
}

void nullstelle_bestimmen(const Einstellungen& e, Spektrumdiagramme& d) {
    d.wo1 = erste_nullstelle(e.impulse[0]);
    d.wo2 = erste_nullstelle(e.impulse[1]);
    d.wo = nullstelle(e);
}

std::string wo_text(Extended wo, const Schreibweise& sw) {
    return std::string(text(Text::wo_beschriftung, sw.sprache)) + format_exp4(wo, sw.trenner);
}
