// The reference frequency wo of the w axis: the first zero of the pulses' spectra.
#include "kreiszahl.h"
#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "zustand.h"

long double wo1 = 0, wo2 = 0, wo = 0;

namespace {
// A rectangle's spectrum first vanishes at 2π/T, a triangle's and a 1 - cos² pulse's at 4π/T;
// differentiating a pulse does not move that zero. An unknown shape keeps the last value.
void erste_nullstelle(const std::string& impulsform, long double T, long double& ergebnis) {
    if (impulsform == FORM_RECHTECK)
        ergebnis = ZWEI_PI / T;
    else if (impulsform == FORM_DREIECK || impulsform == FORM_COS2)
        ergebnis = VIER_PI / T;
}
}  // namespace

// Both pulses count, whichever time function is examined: the axis stays the same when the user
// switches between u1, u2 and u ges.
void nullstelle_bestimmen(ControlTexts& controls) {
    erste_nullstelle(zustand.impulsform1, zustand.T1, wo1);
    erste_nullstelle(zustand.impulsform2, zustand.T2, wo2);
    wo = (wo2 >= wo1) ? wo2 : wo1;
    controls.set_control_text("l_wo", "1. Nullstelle im Spektrum bei   wo = " + format_exp4(wo));
}
