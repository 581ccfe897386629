// The reference frequency wo of the w axis: the first zero of the pulses' spectra.
#include "kreiszahl.h"
#include "spektrum_diagramm.h"
#include "texte.h"
#include "zahlformat.h"

namespace {
// A rectangle's spectrum first vanishes at 2π/T, a triangle's and a 1 - cos² pulse's at 4π/T;
// differentiating a pulse does not move that zero. An unknown shape leaves the value as it is.
void erste_nullstelle(const std::string& impulsform, Extended T, Extended& ergebnis) {
    if (impulsform == FORM_RECHTECK)
        ergebnis = ZWEI_PI / T;
    else if (impulsform == FORM_DREIECK || impulsform == FORM_COS2)
        ergebnis = VIER_PI / T;
}

struct Nullstellen {
    Extended wo1 = 0, wo2 = 0, wo = 0;
};

// Both pulses count, whichever time function is examined: the axis stays the same when the user
// switches between u1, u2 and u ges. `n` holds the values an unknown shape leaves.
Nullstellen nullstellen(const Einstellungen& e, Nullstellen n) {
    erste_nullstelle(e.impulsform1, e.T1, n.wo1);
    erste_nullstelle(e.impulsform2, e.T2, n.wo2);
    n.wo = (n.wo2 >= n.wo1) ? n.wo2 : n.wo1;
    return n;
}
}  // namespace

void nullstelle_bestimmen(const Einstellungen& e, Spektrumdiagramme& d) {
    const Nullstellen n = nullstellen(e, {d.wo1, d.wo2, d.wo});
    d.wo1 = n.wo1;
    d.wo2 = n.wo2;
    d.wo = n.wo;
}

Extended nullstelle(const Einstellungen& e) { return nullstellen(e, {}).wo; }

std::string wo_text(Extended wo, Sprache sprache) { return std::string(text(Text::wo_beschriftung, sprache)) + format_exp4(wo); }
